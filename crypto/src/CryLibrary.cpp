// The C interface of the crypto library: argument checks and the two dispatch tables.
#include <qorcrypt/QorCrypto.h>

#include <cstring>

#include "CryAes.h"
#include "CryHashOps.h"
#include "CryInstance.h"
#include "CrySm4.h"
#include "Rsa.h"
#include "Sm2.h"

using namespace cry;

namespace {

// CryCarver aligns offsets, not addresses: after 20 bytes, a record aligned to 8 starts at offset
// 24. That address is aligned only if the block's base is, which is why the caller is told to
// align both blocks.
constexpr std::uint32_t kMemAlignment = 16;
constexpr std::uint32_t kNoFlag = 0;

// ---- Parameter kinds ----

using SetParamFn = std::uint32_t (*)(CryInstance& self, std::uint32_t kind, const std::uint8_t* data,
                                     std::int32_t length);

// One row for each parameter kind, indexed by the kind's number in QORCRY_SetParam.
struct ParamRow {
    std::uint32_t flag;  // algorithm the kind needs
    bool needsData;      // NULL data is refused before the flag is tested
    SetParamFn set;
};

// This and the setters below use their context pointer without a test. QORCRY_SetParam has already
// checked the row's flag, and CryCarve creates a context for each enabled algorithm. The kind
// itself is the mode value that gets stored, so data and length are ignored.
std::uint32_t SetAesMode(CryInstance& s, std::uint32_t kind, const std::uint8_t*, std::int32_t) {
    return AesSetMode(s.aes, kind);
}
std::uint32_t SetAesEncKey(CryInstance& s, std::uint32_t, const std::uint8_t* d, std::int32_t n) {
    return AesSetEncKey(s.aes, d, n);
}
std::uint32_t SetAesDecKey(CryInstance& s, std::uint32_t, const std::uint8_t* d, std::int32_t n) {
    return AesSetDecKey(s.aes, d, n);
}
std::uint32_t SetSm4Mode(CryInstance& s, std::uint32_t kind, const std::uint8_t*, std::int32_t) {
    return Sm4SetMode(s.sm4, kind);
}
std::uint32_t SetSm4EncKey(CryInstance& s, std::uint32_t, const std::uint8_t* d, std::int32_t n) {
    return Sm4SetEncKey(s.sm4, d, n);
}
std::uint32_t SetSm4DecKey(CryInstance& s, std::uint32_t, const std::uint8_t* d, std::int32_t n) {
    return Sm4SetDecKey(s.sm4, d, n);
}
// The instance keeps the RSA and SM2 contexts as void pointers, so the casts here must match the
// types that CryCarve took.
std::uint32_t SetRsaKey(CryInstance& s, std::uint32_t kind, const std::uint8_t* d, std::int32_t n) {
    return RsaSetParam(static_cast<RsaContext*>(s.rsa), kind, d, n);
}
std::uint32_t SetSm2(CryInstance& s, std::uint32_t kind, const std::uint8_t* d, std::int32_t n) {
    return Sm2SetParam(static_cast<Sm2Context*>(s.sm2), kind, d, n);
}

// A row's position is its kind: 4 reaches SetAesDecKey. New kinds go at the end, since a row
// inserted earlier would shift every kind after it.
constexpr ParamRow kParams[] = {
    /* 0 AES_ECB */ {CRY_ALG_AES, false, SetAesMode},
    /* 1 AES_CBC */ {CRY_ALG_AES, false, SetAesMode},
    /* 2 AES_OFB */ {CRY_ALG_AES, false, SetAesMode},
    /* 3 AES_ENC_KEY */ {CRY_ALG_AES, true, SetAesEncKey},
    /* 4 AES_DEC_KEY */ {CRY_ALG_AES, true, SetAesDecKey},
    /* 5 RSA_PRIVATE_KEY */ {CRY_ALG_RSA, true, SetRsaKey},
    /* 6 RSA_PUBLIC_KEY */ {CRY_ALG_RSA, true, SetRsaKey},
    /* 7 SM4_ECB */ {CRY_ALG_SM4, false, SetSm4Mode},
    /* 8 SM4_CBC */ {CRY_ALG_SM4, false, SetSm4Mode},
    /* 9 SM4_OFB */ {CRY_ALG_SM4, false, SetSm4Mode},
    /* 10 SM4_ENC_KEY */ {CRY_ALG_SM4, true, SetSm4EncKey},
    /* 11 SM4_DEC_KEY */ {CRY_ALG_SM4, true, SetSm4DecKey},
    /* 12 SM2_PRIVATE_KEY */ {CRY_ALG_SM2, true, SetSm2},
    /* 13 SM2_PUBLIC_KEY */ {CRY_ALG_SM2, true, SetSm2},
    /* 14 SM2_USER_ID */ {CRY_ALG_SM2, true, SetSm2},
};
// Compares only the number of rows, 14 + 1 = 15; a swapped pair would still compile.
static_assert(sizeof(kParams) / sizeof(kParams[0]) == CRY_SET_CFG_SM2_USER_ID + 1);

// ---- Operations ----

using ProcessFn = std::uint32_t (*)(CryInstance& self, std::uint32_t op, QORCRY_PROC_IN* in,
                                    QORCRY_PROC_OUT* out);

// One row for each operation, indexed by its number. The two bool fields say which records
// QORCRY_Process must refuse when null, so a routine may dereference a record only if its row
// claims it.
struct ProcessRow {
    std::uint32_t flag;  // algorithm the operation needs; kNoFlag tests nothing
    bool usesIn;
    bool usesOut;
    ProcessFn run;
};

// Encryption and decryption share this routine; the operation number gives the direction.
std::uint32_t RunAes(CryInstance& s, std::uint32_t op, QORCRY_PROC_IN* in, QORCRY_PROC_OUT* out) {
    return AesProcess(s.aes, op == CRY_PROC_AES_DECRYPT, *in, *out);
}
std::uint32_t RunSm4(CryInstance& s, std::uint32_t op, QORCRY_PROC_IN* in, QORCRY_PROC_OUT* out) {
    return Sm4Process(s.sm4, op == CRY_PROC_SM4_DECRYPT, *in, *out);
}
// Needs no test for a null hash: without a digest flag no descriptor exists, but then
// CryCheckHashId refuses every id before the descriptor is touched.
std::uint32_t RunHashInit(CryInstance& s, std::uint32_t, QORCRY_PROC_IN* in, QORCRY_PROC_OUT*) {
    return CryHashInit(s.flags, s.hash, *in);
}
std::uint32_t RunHashUpdate(CryInstance& s, std::uint32_t, QORCRY_PROC_IN* in, QORCRY_PROC_OUT*) {
    // The row carries no flag, so an instance without digests, such as one with AES alone, gets
    // this far with a null descriptor.
    if (!s.hash) return CRY_ERR_FAIL;
    return CryHashUpdate(s.hash, *in);
}
std::uint32_t RunHashFinal(CryInstance& s, std::uint32_t, QORCRY_PROC_IN*, QORCRY_PROC_OUT* out) {
    if (!s.hash) return CRY_ERR_FAIL;
    return CryHashFinal(s.hash, *out);
}
std::uint32_t RunRsa(CryInstance& s, std::uint32_t op, QORCRY_PROC_IN* in, QORCRY_PROC_OUT* out) {
    return RsaProcess(static_cast<RsaContext*>(s.rsa), op, *in, *out);
}
std::uint32_t RunSm2(CryInstance& s, std::uint32_t op, QORCRY_PROC_IN* in, QORCRY_PROC_OUT* out) {
    // Key pair generation may come without an input record, yet Sm2Process takes a reference, so
    // an all-zero record stands in.
    static const QORCRY_PROC_IN kNoInput{};
    return Sm2Process(static_cast<Sm2Context*>(s.sm2), op, in ? *in : kNoInput, *out);
}

// Operation 2 tests the flag of the digest it selects, inside the routine.
constexpr ProcessRow kOperations[] = {
    /* 0 AES_ENCRYPT */ {CRY_ALG_AES, true, true, RunAes},
    /* 1 AES_DECRYPT */ {CRY_ALG_AES, true, true, RunAes},
    /* 2 HASH_INIT */ {kNoFlag, true, false, RunHashInit},
    /* 3 HASH_UPDATE */ {kNoFlag, true, false, RunHashUpdate},
    /* 4 HASH_FINAL */ {kNoFlag, false, true, RunHashFinal},
    /* 5 RSA_KEY_PAIR */ {CRY_ALG_RSA, true, true, RunRsa},
    /* 6 RSA_OAEP_ENCRYPT */ {CRY_ALG_RSA, true, true, RunRsa},
    /* 7 RSA_OAEP_DECRYPT */ {CRY_ALG_RSA, true, true, RunRsa},
    /* 8 RSA_PSS_SIGN */ {CRY_ALG_RSA, true, true, RunRsa},
    /* 9 RSA_PSS_VERIFY */ {CRY_ALG_RSA, true, true, RunRsa},
    /* 10 RSA_V15_ENCRYPT */ {CRY_ALG_RSA, true, true, RunRsa},
    /* 11 RSA_V15_DECRYPT */ {CRY_ALG_RSA, true, true, RunRsa},
    /* 12 RSA_V15_SIGN */ {CRY_ALG_RSA, true, true, RunRsa},
    /* 13 RSA_V15_VERIFY */ {CRY_ALG_RSA, true, true, RunRsa},
    /* 14 SM2_KEY_PAIR */ {CRY_ALG_SM2, false, true, RunSm2},
    /* 15 SM2_ENCRYPT */ {CRY_ALG_SM2, true, true, RunSm2},
    /* 16 SM2_DECRYPT */ {CRY_ALG_SM2, true, true, RunSm2},
    /* 17 SM2_SIGN */ {CRY_ALG_SM2, true, true, RunSm2},
    /* 18 SM2_VERIFY */ {CRY_ALG_SM2, true, true, RunSm2},
    /* 19 SM4_ENCRYPT */ {CRY_ALG_SM4, true, true, RunSm4},
    /* 20 SM4_DECRYPT */ {CRY_ALG_SM4, true, true, RunSm4},
};
// Ties the table's length to the range check in QORCRY_Process; the order of the rows still has to
// be kept by hand.
static_assert(sizeof(kOperations) / sizeof(kOperations[0]) == CRY_PROC_SM4_DECRYPT + 1);

// Sizes of both blocks for normalised flags.
void Measure(std::uint32_t flags, std::size_t* persistent, std::size_t* scratch) {
    // Without a base the carvers only count and cannot fail, and with create false CryCarve writes
    // to no piece.
    CryCarver p(nullptr, 0), s(nullptr, 0);
    CryCarve(flags, p, s, false, nullptr);
    *persistent = p.Used();
    *scratch = s.Used();
}

// The mask works only for a power of two: with 16 it is 15, and an address ending in 0x8 leaves 8,
// so it is misaligned. An alignment of 0 skips the test, and a null base passes here, to be
// refused later in QORCRY_Create.
bool Misaligned(const QORCRY_MEM_TAB& tab) {
    if (tab.alignment == 0) return false;
    return (reinterpret_cast<std::uintptr_t>(tab.base) & (tab.alignment - 1)) != 0;
}

}  // namespace

// Fills two entries, the persistent block first and the scratch block second. The bases are set to
// null because the caller provides the memory before calling QORCRY_Create. On an error neither
// entry is changed.
uint32_t QORCRY_GetMemSize(const QORCRY_PARAM* param, QORCRY_MEM_TAB* memTabs) {
    if (!param || !memTabs) return CRY_ERR_NULL_POINTER;
    std::uint32_t flags = 0;
    std::uint32_t checked = CryCheckFlags(param->flags, &flags);
    if (checked != CRY_OK) return checked;
    std::size_t persistent = 0, scratch = 0;
    Measure(flags, &persistent, &scratch);
    memTabs[0].base = nullptr;
    memTabs[0].size = static_cast<std::uint32_t>(persistent);
    memTabs[0].alignment = kMemAlignment;
    memTabs[1].base = nullptr;
    memTabs[1].size = static_cast<std::uint32_t>(scratch);
    memTabs[1].alignment = kMemAlignment;
    return CRY_OK;
}

// Builds the instance inside the caller's two blocks. It keeps pointers into them, so both must
// stay where they are for as long as the handle is used. The handle is written only on success.
uint32_t QORCRY_Create(const QORCRY_PARAM* param, QORCRY_MEM_TAB* memTabs, void** handle) {
    if (!param || !memTabs || !handle) return CRY_ERR_NULL_POINTER;
    if (Misaligned(memTabs[0]) || Misaligned(memTabs[1])) return CRY_ERR_MEM_ALIGN;
    std::uint32_t flags = 0;
    std::uint32_t checked = CryCheckFlags(param->flags, &flags);
    if (checked != CRY_OK) return checked;
    std::size_t persistent = 0, scratch = 0;
    // Measured again from the flags, so the sizes in the entries are compared with the real need
    // and must not be smaller.
    Measure(flags, &persistent, &scratch);
    if (persistent > memTabs[0].size || scratch > memTabs[1].size) return CRY_ERR_MEM_TOO_SMALL;
    // Scratch is needed only by RSA and SM2; for other flags its size is 0 and its base may be
    // null.
    if (!memTabs[0].base || (scratch > 0 && !memTabs[1].base)) return CRY_ERR_NULL_POINTER;
    CryCarver p(memTabs[0].base, memTabs[0].size), s(memTabs[1].base, memTabs[1].size);
    CryInstance* self = nullptr;
    if (!CryCarve(flags, p, s, true, &self)) return CRY_ERR_MEM_TOO_SMALL;
    *handle = self;
    return CRY_OK;
}

// The checks run in a fixed order: handle, kind, data, then flag. Null key data for a disabled
// algorithm therefore reports the null pointer.
uint32_t QORCRY_SetParam(void* handle, uint32_t kind, const void* data, int32_t length) {
    if (!handle) return CRY_ERR_NULL_POINTER;
    // The last kind is also the last index of kParams, so this check has to come before the
    // lookup.
    if (kind > CRY_SET_CFG_SM2_USER_ID) return CRY_ERR_PARAM_KIND;
    const ParamRow& row = kParams[kind];
    if (row.needsData && !data) return CRY_ERR_NULL_POINTER;
    auto& self = *static_cast<CryInstance*>(handle);
    if (!(self.flags & row.flag)) return CRY_ERR_ALG_DISABLED;
    return row.set(self, kind, static_cast<const std::uint8_t*>(data), length);
}

// The two unnamed size arguments are ignored. Unlike QORCRY_SetParam, this tests the algorithm's
// flag before the records, so a disabled algorithm is reported even when a record is null.
uint32_t QORCRY_Process(void* handle, uint32_t operation, QORCRY_PROC_IN* in, uint32_t, QORCRY_PROC_OUT* out,
                        uint32_t) {
    if (!handle) return CRY_ERR_NULL_POINTER;
    if (operation > CRY_PROC_SM4_DECRYPT) return CRY_ERR_PROC_TYPE;
    const ProcessRow& row = kOperations[operation];
    auto& self = *static_cast<CryInstance*>(handle);
    // The kNoFlag test is needed because flags & 0 is 0, which would refuse every digest
    // operation.
    if (row.flag != kNoFlag && !(self.flags & row.flag)) return CRY_ERR_ALG_DISABLED;
    if ((row.usesIn && !in) || (row.usesOut && !out)) return CRY_ERR_NULL_POINTER;
    return row.run(self, operation, in, out);
}

// Serves the library version alone and reads nothing from the instance; the handle only has to be
// non-null.
uint32_t QORCRY_GetParam(void* handle, uint32_t kind, void* out, uint32_t outSize) {
    if (!handle || !out) return CRY_ERR_NULL_POINTER;
    if (kind != CRY_GET_VERSION) return CRY_ERR_PARAM_KIND;
    if (outSize < sizeof(std::uint32_t)) return CRY_ERR_PARAM_VALUE;
    const std::uint32_t version = CRY_LIBRARY_VERSION;
    // Copied as bytes, so out needs no alignment; a larger buffer keeps its remaining bytes as
    // they were.
    std::memcpy(out, &version, sizeof(version));
    return CRY_OK;
}
