// Documented defaults of the values that devices share with the SDK's protocol ciphers.
//
// Every value here is a placeholder except the login cipher key and the standard HMAC pads,
// whose defaults are the protocol's own. A real device refuses the logins that use the
// placeholders (the RSA-challenge HMAC pads, the mode-3 key and the legacy hash) and reads
// scrambled configuration fields as garbled text until the build sets the values the devices
// use. Each can be set at build time through the CMake cache variable of the same name, which
// the build passes on as a compile definition; the simulated test device reads the same values.
#pragma once

// 16-byte key of the command-link AES when a caller gives none (32 hexadecimal digits).
#ifndef ZENT_PROTO_AES_DEFAULT_KEY
#define ZENT_PROTO_AES_DEFAULT_KEY "5a656e7444656661756c744165734b31"
#endif

// Key of the mode-3 login encryption (two-key triple DES, 32 hexadecimal digits).
#ifndef ZENT_PROTO_DES3_LOCAL_ENCRYPT_KEY
#define ZENT_PROTO_DES3_LOCAL_ENCRYPT_KEY "3c71a2e4d9580b6f14e28c5da9370bf2"
#endif

// Key of the local triple-DES decryption entry (32 hexadecimal digits).
#ifndef ZENT_PROTO_DES3_LOCAL_DECRYPT_KEY
#define ZENT_PROTO_DES3_LOCAL_DECRYPT_KEY "e61f094bc7d2358a70be41c95f2d6a83"
#endif

// The login cipher key of login mode 1 until a key blob replaces it (32 hexadecimal digits).
#ifndef ZENT_PROTO_LOGIN_CIPHER_KEY
#define ZENT_PROTO_LOGIN_CIPHER_KEY "a7c41e9b05d3f2866b1e0c9d4a7f3e25"
#endif

// Multiplier of the legacy password hash.
#ifndef ZENT_PROTO_LEGACY_HASH_MULTIPLIER
#define ZENT_PROTO_LEGACY_HASH_MULTIPLIER 0x2F4A7C15u
#endif

// The characters that replace the digits 0 to 9 in the legacy hash text (ten printable characters).
#ifndef ZENT_PROTO_LEGACY_DIGIT_MAP
#define ZENT_PROTO_LEGACY_DIGIT_MAP "KqT7mWz3Rb"
#endif

// Constant of the configuration field scrambler, applied least significant byte first.
#ifndef ZENT_PROTO_SCRAMBLE_CONSTANT
#define ZENT_PROTO_SCRAMBLE_CONSTANT 0x6D3A91C5u
#endif

// Inner and outer pad bytes of HMAC-MD5 as the login ciphers start (the RFC 2104 values).
#ifndef ZENT_PROTO_HMAC_INNER_PAD
#define ZENT_PROTO_HMAC_INNER_PAD 0x36
#endif
#ifndef ZENT_PROTO_HMAC_OUTER_PAD
#define ZENT_PROTO_HMAC_OUTER_PAD 0x5C
#endif

// The login's own pad pair for a challenge that came encrypted to the RSA key.
#ifndef ZENT_PROTO_LOGIN_HMAC_INNER_PAD
#define ZENT_PROTO_LOGIN_HMAC_INNER_PAD 0x4B
#endif
#ifndef ZENT_PROTO_LOGIN_HMAC_OUTER_PAD
#define ZENT_PROTO_LOGIN_HMAC_OUTER_PAD 0x27
#endif
