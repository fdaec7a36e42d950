/* The crypto library's C interface.
 *
 * A caller asks QORCRY_GetMemSize how much memory an instance needs for a set of algorithms,
 * allocates a persistent and a scratch block (16-byte aligned) itself, creates the instance in
 * them with QORCRY_Create, sets parameters by kind and runs operations by number. The library
 * allocates and frees nothing and takes no locks: one instance serves one thread at a time, and
 * the caller frees both blocks after the last use. Every call returns CRY_OK (1) or an error
 * code from 0x80000000 up; the SM2 key kinds and SM2 key-pair generation return the
 * elliptic-curve layer's own negative codes instead. */
#ifndef QORCRYPT_QORCRYPTO_H
#define QORCRYPT_QORCRYPTO_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Enable flags of QORCRY_PARAM. RSA brings SHA with it, SM2 brings SM3. */
#define CRY_ALG_AES 0x01u
#define CRY_ALG_RSA 0x02u
#define CRY_ALG_SHA 0x04u
#define CRY_ALG_MD5 0x08u
#define CRY_ALG_SM2 0x10u
#define CRY_ALG_SM3 0x20u
#define CRY_ALG_SM4 0x40u
#define CRY_ALG_BUILT_IN 0x7Fu

/* Digest ids: operation 2 and the RSA operations. */
#define CRY_HASH_MD5 0u
#define CRY_HASH_SHA1 1u
#define CRY_HASH_SHA224 2u
#define CRY_HASH_SHA256 3u
#define CRY_HASH_SHA384 4u
#define CRY_HASH_SHA512 5u
#define CRY_HASH_SM3 6u

/* Results. */
#define CRY_OK 1u
#define CRY_ERR_FAIL 0x80000000u /* algorithm failure, bad key data, missing state */
#define CRY_ERR_NULL_POINTER 0x80000001u
#define CRY_ERR_MEM_TOO_SMALL 0x80000002u
#define CRY_ERR_MEM_ALIGN 0x80000003u
#define CRY_ERR_PARAM_KIND 0x80000004u
#define CRY_ERR_PROC_TYPE 0x80000005u
#define CRY_ERR_PARAM_VALUE 0x80000006u
#define CRY_ERR_ALG_DISABLED 0x80010001u
#define CRY_ERR_KEY_LENGTH 0x80010002u
#define CRY_ERR_DATA_LENGTH 0x80010003u /* also any negative length */
#define CRY_ERR_OUT_BUFFER 0x80010004u

/* Parameter kinds of QORCRY_SetParam. */
#define CRY_SET_CFG_AES_ECB 0u
#define CRY_SET_CFG_AES_CBC 1u
#define CRY_SET_CFG_AES_OFB 2u
#define CRY_SET_CFG_AES_ENC_KEY 3u
#define CRY_SET_CFG_AES_DEC_KEY 4u
#define CRY_SET_CFG_RSA_PRIVATE_KEY 5u
#define CRY_SET_CFG_RSA_PUBLIC_KEY 6u
#define CRY_SET_CFG_SM4_ECB 7u
#define CRY_SET_CFG_SM4_CBC 8u
#define CRY_SET_CFG_SM4_OFB 9u
#define CRY_SET_CFG_SM4_ENC_KEY 10u
#define CRY_SET_CFG_SM4_DEC_KEY 11u
#define CRY_SET_CFG_SM2_PRIVATE_KEY 12u
#define CRY_SET_CFG_SM2_PUBLIC_KEY 13u
#define CRY_SET_CFG_SM2_USER_ID 14u

/* Operations of QORCRY_Process. */
#define CRY_PROC_AES_ENCRYPT 0u
#define CRY_PROC_AES_DECRYPT 1u
#define CRY_PROC_HASH_INIT 2u
#define CRY_PROC_HASH_UPDATE 3u
#define CRY_PROC_HASH_FINAL 4u
#define CRY_PROC_RSA_KEY_PAIR 5u
#define CRY_PROC_RSA_OAEP_ENCRYPT 6u
#define CRY_PROC_RSA_OAEP_DECRYPT 7u
#define CRY_PROC_RSA_PSS_SIGN 8u
#define CRY_PROC_RSA_PSS_VERIFY 9u
#define CRY_PROC_RSA_V15_ENCRYPT 10u
#define CRY_PROC_RSA_V15_DECRYPT 11u
#define CRY_PROC_RSA_V15_SIGN 12u
#define CRY_PROC_RSA_V15_VERIFY 13u
#define CRY_PROC_SM2_KEY_PAIR 14u
#define CRY_PROC_SM2_ENCRYPT 15u
#define CRY_PROC_SM2_DECRYPT 16u
#define CRY_PROC_SM2_SIGN 17u
#define CRY_PROC_SM2_VERIFY 18u
#define CRY_PROC_SM4_ENCRYPT 19u
#define CRY_PROC_SM4_DECRYPT 20u

/* Query kind of QORCRY_GetParam and the version word it gives. */
#define CRY_GET_VERSION 0u
#define CRY_LIBRARY_VERSION 0x01001ECCu

/* Creation record; only the flags are read. */
typedef struct QORCRY_PARAM {
    uint32_t flags;
    uint32_t reserved[3];
} QORCRY_PARAM;

/* One memory table: entry 0 persistent, entry 1 scratch. The reserved words are neither read
 * nor written. */
typedef struct QORCRY_MEM_TAB {
    void* base;
    uint32_t size;
    uint32_t alignment;
    uint32_t reserved[2];
} QORCRY_MEM_TAB;

typedef struct QORCRY_PROC_IN {
    const uint8_t* data; /* plaintext, ciphertext, message to sign, signature to verify */
    int32_t dataLength;
    uint8_t* iv; /* 16 bytes, updated in place by CBC and OFB */
    int32_t ivLength;
    const uint8_t* message; /* message of the verify operations */
    int32_t messageLength;
    uint32_t hashIdOrBits; /* hash id, or the key size in bits of RSA key generation */
} QORCRY_PROC_IN;

typedef struct QORCRY_PROC_OUT {
    uint8_t* out;
    int32_t outCapacity; /* compared as a signed number */
    uint32_t outLength;  /* written by the operations that report a length */
    uint8_t* privateKey;
    int32_t privateKeyCapacity;
    uint32_t privateKeyLength;
    uint8_t* publicKey;
    int32_t publicKeyCapacity;
    uint32_t publicKeyLength;
    uint32_t verifyResult; /* 0 valid, 1 not valid */
} QORCRY_PROC_OUT;

uint32_t QORCRY_GetMemSize(const QORCRY_PARAM* param, QORCRY_MEM_TAB* memTabs);
uint32_t QORCRY_Create(const QORCRY_PARAM* param, QORCRY_MEM_TAB* memTabs, void** handle);
uint32_t QORCRY_SetParam(void* handle, uint32_t kind, const void* data, int32_t length);
uint32_t QORCRY_Process(void* handle, uint32_t operation, QORCRY_PROC_IN* in, uint32_t inSize,
                        QORCRY_PROC_OUT* out, uint32_t outSize);
uint32_t QORCRY_GetParam(void* handle, uint32_t kind, void* out, uint32_t outSize);

#ifdef __cplusplus
}
#endif

#endif
