/* A plain C XXTEA with the same length-word scheme as TBEncrypt, the
 * yardstick of bench_framework_cipher: bytes packed into a word array (with
 * the byte count as an extra word), enciphered in place, unpacked into a new
 * byte array. */

#include "xxtea_reference.h"

#include <stdlib.h>
#include <string.h>

/* XXTEA's round constant. The sum moves by it once per round, wrapping modulo 2^32. */
#define DELTA 0x9E3779B9u
/* Reads z, y, sum, p, e and key straight from the function that uses it, so those names must exist
   there and hold the current step's values. */
#define MX (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (key[(p & 3) ^ e] ^ z))

static int little_endian(void) {
  const uint32_t one = 1;
  return *(const uint8_t*)&one == 1;
}

/* Rounds up to whole words: 5 bytes take 2 words, or 3 with the length word. calloc matters, as
   the padding bytes must be zero and the portable loop ORs into the words. */
static uint32_t* to_words(const uint8_t* data, size_t len, int with_length, size_t* out_len) {
  const size_t n = (len + 3) / 4;
  uint32_t* out = calloc(with_length ? n + 1 : n, sizeof(uint32_t));
  if (!out) return NULL;
  if (little_endian()) {
    memcpy(out, data, len);
  } else {
    for (size_t i = 0; i < len; ++i) out[i >> 2] |= (uint32_t)data[i] << ((i & 3) << 3);
  }
  if (with_length) out[n] = (uint32_t)len;
  *out_len = with_length ? n + 1 : n;
  return out;
}

static uint8_t* to_bytes(const uint32_t* words, size_t len, int with_length, size_t* out_len) {
  size_t n = len << 2;
  if (with_length) {
    const size_t m = words[len - 1];
    /* n still counts the length word, so the length must lie between n - 7 and n - 4: 3 words (12
       bytes) accept 5 to 8. */
    if (m + 4 > n || m + 7 < n) return NULL;
    n = m;
  }
  /* The extra byte keeps the request above zero, so NULL here means only that the allocation
     failed. */
  uint8_t* out = malloc(n + 1);
  if (!out) return NULL;
  if (little_endian()) {
    memcpy(out, words, n);
  } else {
    for (size_t i = 0; i < n; ++i) out[i] = (uint8_t)(words[i >> 2] >> ((i & 3) << 3));
  }
  *out_len = n;
  return out;
}

static void encrypt_words(uint32_t* v, size_t len, const uint32_t* key) {
  const size_t n = len - 1;
  uint32_t y, z = v[n], sum = 0, e;
  size_t p;
  /* Short data gets more rounds: 3 words take 6 + 17 = 23, while 53 or more take 6. */
  uint32_t q = 6 + 52 / (uint32_t)len;
  if (n < 1) return;
  while (q-- > 0) {
    sum += DELTA;
    e = sum >> 2 & 3;
    for (p = 0; p < n; p++) {
      y = v[p + 1];
      z = v[p] += MX;
    }
    /* The last word's right neighbour is the first, already changed in this round. p has stopped
       at n, which MX needs. */
    y = v[0];
    z = v[n] += MX;
  }
}

/* Undoes encrypt_words from the last word to the first, with sum running down from its final value
   to 0. */
static void decrypt_words(uint32_t* v, size_t len, const uint32_t* key) {
  const size_t n = len - 1;
  uint32_t y = v[0], z, sum, e;
  size_t p;
  const uint32_t q = 6 + 52 / (uint32_t)len;
  if (n < 1) return;
  sum = q * DELTA;
  while (sum != 0) {
    e = sum >> 2 & 3;
    for (p = n; p > 0; p--) {
      z = v[p - 1];
      y = v[p] -= MX;
    }
    z = v[n];
    y = v[0] -= MX;
    sum -= DELTA;
  }
}

/* Shorter keys are padded with zeros to 16 bytes, and bytes past the sixteenth are ignored. */
static void fix_key(const uint8_t* key, size_t key_len, uint32_t out[4]) {
  uint8_t fixed[16] = {0};
  size_t n = 0;
  memcpy(fixed, key, key_len < 16 ? key_len : 16);
  uint32_t* words = to_words(fixed, 16, 0, &n);
  memcpy(out, words, 16);
  free(words);
}

/* The output keeps the enciphered length word, so 5 bytes become 12. */
uint8_t* xxtea_reference_encrypt(const uint8_t* data, size_t len, const uint8_t* key, size_t key_len,
                                 size_t* out_len) {
  uint32_t k[4];
  size_t n = 0;
  if (len == 0) return NULL;
  fix_key(key, key_len, k);
  uint32_t* v = to_words(data, len, 1, &n);
  if (!v) return NULL;
  encrypt_words(v, n, k);
  uint8_t* out = to_bytes(v, n, 0, out_len);
  free(v);
  return out;
}

uint8_t* xxtea_reference_decrypt(const uint8_t* data, size_t len, const uint8_t* key, size_t key_len,
                                 size_t* out_len) {
  uint32_t k[4];
  size_t n = 0;
  if (len == 0) return NULL;
  fix_key(key, key_len, k);
  uint32_t* v = to_words(data, len, 0, &n);
  if (!v) return NULL;
  decrypt_words(v, n, k);
  uint8_t* out = to_bytes(v, n, 1, out_len);
  free(v);
  return out;
}
