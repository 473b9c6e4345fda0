#pragma once
/* Plain C XXTEA with a length word (see xxtea_reference.c). The returned
 * buffers are malloc'd; NULL for empty input or a length word out of range. */

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

uint8_t* xxtea_reference_encrypt(const uint8_t* data, size_t len, const uint8_t* key, size_t key_len,
                                 size_t* out_len);
uint8_t* xxtea_reference_decrypt(const uint8_t* data, size_t len, const uint8_t* key, size_t key_len,
                                 size_t* out_len);

#ifdef __cplusplus
}
#endif
