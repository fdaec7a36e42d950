// Binds each digest to the descriptor record by id.
#include <qorcrypt/HashDescriptor.h>

namespace {

template <class Context>
Context* As(void* context) {
    return static_cast<Context*>(context);
}

void Md5InitAny(void* c) {
    Md5Init(As<Md5Context>(c));
}
void Md5UpdateAny(void* c, const void* d, std::size_t n) {
    Md5Update(As<Md5Context>(c), d, n);
}
void Md5FinalAny(void* c, std::uint8_t* out) {
    Md5Final(As<Md5Context>(c), out);
}

void Sha1InitAny(void* c) {
    Sha1Init(As<Sha1Context>(c));
}
void Sha1UpdateAny(void* c, const void* d, std::size_t n) {
    Sha1Update(As<Sha1Context>(c), d, n);
}
void Sha1FinalAny(void* c, std::uint8_t* out) {
    Sha1Final(As<Sha1Context>(c), out);
}

void Sha224InitAny(void* c) {
    Sha256Start(As<Sha256Context>(c), true);
}
void Sha256InitAny(void* c) {
    Sha256Start(As<Sha256Context>(c), false);
}
void Sha256UpdateAny(void* c, const void* d, std::size_t n) {
    Sha256Update(As<Sha256Context>(c), d, n);
}
void Sha224FinalAny(void* c, std::uint8_t* out) {
    Sha256Finish(As<Sha256Context>(c), out, true);
}
void Sha256FinalAny(void* c, std::uint8_t* out) {
    Sha256Finish(As<Sha256Context>(c), out, false);
}

void Sha384InitAny(void* c) {
    Sha512Start(As<Sha512Context>(c), true);
}
void Sha512InitAny(void* c) {
    Sha512Start(As<Sha512Context>(c), false);
}
void Sha512UpdateAny(void* c, const void* d, std::size_t n) {
    Sha512Update(As<Sha512Context>(c), d, n);
}
void Sha384FinalAny(void* c, std::uint8_t* out) {
    Sha512Finish(As<Sha512Context>(c), out, true);
}
void Sha512FinalAny(void* c, std::uint8_t* out) {
    Sha512Finish(As<Sha512Context>(c), out, false);
}

void Sm3InitAny(void* c) {
    Sm3Init(As<Sm3Context>(c));
}
void Sm3UpdateAny(void* c, const void* d, std::size_t n) {
    Sm3Update(As<Sm3Context>(c), d, n);
}
void Sm3FinalAny(void* c, std::uint8_t* out) {
    Sm3Final(As<Sm3Context>(c), out);
}

void Bind(HashDescriptor* desc, std::uint32_t length, HashInitFn init, HashUpdateFn update,
          HashFinalFn final) {
    desc->digestLength = length;
    desc->init = init;
    desc->update = update;
    desc->final = final;
}

using DescribeFn = void (*)(HashDescriptor*);
constexpr DescribeFn kDescribeById[] = {Md5Describe,    Sha1Describe,   Sha224Describe, Sha256Describe,
                                        Sha384Describe, Sha512Describe, Sm3Describe};
static_assert(sizeof(kDescribeById) / sizeof(kDescribeById[0]) == kCryHashIdLast + 1);

}  // namespace

void Md5Describe(HashDescriptor* d) {
    Bind(d, 16, Md5InitAny, Md5UpdateAny, Md5FinalAny);
}
void Sha1Describe(HashDescriptor* d) {
    Bind(d, 20, Sha1InitAny, Sha1UpdateAny, Sha1FinalAny);
}
void Sha224Describe(HashDescriptor* d) {
    Bind(d, 28, Sha224InitAny, Sha256UpdateAny, Sha224FinalAny);
}
void Sha256Describe(HashDescriptor* d) {
    Bind(d, 32, Sha256InitAny, Sha256UpdateAny, Sha256FinalAny);
}
void Sha384Describe(HashDescriptor* d) {
    Bind(d, 48, Sha384InitAny, Sha512UpdateAny, Sha384FinalAny);
}
void Sha512Describe(HashDescriptor* d) {
    Bind(d, 64, Sha512InitAny, Sha512UpdateAny, Sha512FinalAny);
}
void Sm3Describe(HashDescriptor* d) {
    Bind(d, 32, Sm3InitAny, Sm3UpdateAny, Sm3FinalAny);
}

bool HashDescribe(std::uint32_t id, HashDescriptor* desc) {
    if (!desc || id > kCryHashIdLast) return false;
    kDescribeById[id](desc);
    return true;
}
