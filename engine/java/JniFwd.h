#pragma once
// The JNI types that the bridge's public headers mention, declared the way
// <jni.h> declares them in C++ so that both can be included together. The JDK
// and Android spell the environment and VM structs differently.

class _jobject;
class _jclass;
struct _jmethodID;

#if defined(__ANDROID__)
struct _JNIEnv;
struct _JavaVM;
typedef _JNIEnv JNIEnv;
typedef _JavaVM JavaVM;
#else
struct JNIEnv_;
struct JavaVM_;
typedef JNIEnv_ JNIEnv;
typedef JavaVM_ JavaVM;
#endif

typedef _jobject* jobject;
typedef _jclass* jclass;
typedef struct _jmethodID* jmethodID;
