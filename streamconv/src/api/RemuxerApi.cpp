// The flat entry points: validate, forward to the session under the handle's lock.
#include "api/RemuxerHandleTable.h"
#include "common/RemuxerCodes.h"

using streamconv::RemuxerHandleTable;
using streamconv::RemuxerSession;

namespace {

RemuxerHandleTable& Table() {
    return RemuxerHandleTable::Instance();
}

}  // namespace

extern "C" {

// The table refuses a null handle pointer, and writes the handle only once Init has succeeded, so
// a failed create leaves the caller's variable unchanged.
uint32_t REMUXER_Create(REMUXER_HANDLE* handle, const RemuxerCreateParam* param) {
    return Table().Create(handle, &streamconv::CreateMuxer,
                          [param](RemuxerSession& s) { return s.Init(param); });
}

uint32_t REMUXER_CreateByDescription(REMUXER_HANDLE* handle, uint32_t kind,
                                     const RemuxerDescription* description) {
    // Checked before a slot is searched for, so a missing or empty description costs no session;
    // kind is passed on for the session to judge.
    if (!handle || !description || !description->pData || description->nLength == 0)
        return streamconv::kErrParameter;
    return Table().Create(handle, &streamconv::CreateMuxer,
                          [&](RemuxerSession& s) { return s.InitByDescription(kind, description); });
}

uint32_t REMUXER_CreateByDescriptionAlt(REMUXER_HANDLE* handle, uint32_t kind,
                                        const RemuxerDescription* description) {
    return REMUXER_CreateByDescription(handle, kind, description);
}

// Capturing by reference is sound here and in the calls below, because Call runs the lambda before
// it returns. An exception from the session becomes an error code there and does not reach the C
// caller.
uint32_t REMUXER_Start(REMUXER_HANDLE handle, const char* sourceFile, const char* outputFile) {
    return Table().Call(handle, [&](RemuxerSession& s) { return s.Start(sourceFile, outputFile); });
}

uint32_t REMUXER_InputData(REMUXER_HANDLE handle, uint32_t dataType, const uint8_t* data, uint32_t length) {
    return Table().Call(handle, [&](RemuxerSession& s) { return s.InputData(dataType, data, length); });
}

uint32_t REMUXER_RegisterOutputDataCallBack(REMUXER_HANDLE handle, RemuxerOutputCallBack callback,
                                            void* user) {
    return Table().Call(handle, [&](RemuxerSession& s) { return s.RegisterOutputCallBack(callback, user); });
}

uint32_t REMUXER_RegisterOutputDataCallBackAlt(REMUXER_HANDLE handle, RemuxerOutputCallBack callback,
                                               void* user) {
    return REMUXER_RegisterOutputDataCallBack(handle, callback, user);
}

uint32_t REMUXER_RegisterFrameCallBack(REMUXER_HANDLE handle, RemuxerFrameCallBack callback, void* user) {
    return Table().Call(handle, [&](RemuxerSession& s) { return s.RegisterFrameCallBack(callback, user); });
}

uint32_t REMUXER_SetFileCutRule(REMUXER_HANDLE handle, const RemuxerFileCutRule* rule) {
    return Table().Call(handle, [&](RemuxerSession& s) { return s.SetFileCutRule(rule); });
}

uint32_t REMUXER_SwitchOutputFile(REMUXER_HANDLE handle, const char* fileName) {
    return Table().Call(handle, [&](RemuxerSession& s) { return s.SwitchOutputFile(fileName); });
}

// With a bad handle the lambda is not run, so percent is left unwritten.
uint32_t REMUXER_GetSourceProgress(REMUXER_HANDLE handle, uint32_t* percent) {
    return Table().Call(handle, [&](RemuxerSession& s) { return s.GetSourceProgress(percent); });
}

uint32_t REMUXER_SetBaseTime(REMUXER_HANDLE handle, const RemuxerDateTime* dateTime) {
    return Table().Call(handle, [&](RemuxerSession& s) { return s.SetBaseTime(dateTime); });
}

uint32_t REMUXER_SetStreamKey(REMUXER_HANDLE handle, uint32_t kind, const uint8_t* key, uint32_t bits) {
    return Table().Call(handle, [&](RemuxerSession& s) { return s.SetStreamKey(kind, key, bits); });
}

// Still goes through Call, so a bad handle gives the handle error rather than the unsupported one,
// and a stop left pending by the reader thread can be carried out on the way.
uint32_t REMUXER_ReservedControl(REMUXER_HANDLE handle, uint32_t, uint32_t, uint32_t) {
    return Table().Call(handle, [](RemuxerSession&) { return streamconv::kErrUnsupported; });
}

// Does not go through Call, which would raise the slot's depth and make each stop look nested, and
// so deferred.
uint32_t REMUXER_Stop(REMUXER_HANDLE handle) {
    return Table().Stop(handle);
}

// Kept out of Call for the same reason: at depth zero, off the reader thread, the session is
// destroyed before this returns, while inside Call it would be parked until the call left.
uint32_t REMUXER_Release(REMUXER_HANDLE handle) {
    return Table().Release(handle);
}

// Needs no handle and takes no lock, so it can be called before any create.
uint32_t REMUXER_GetVersion(void) {
    return REMUXER_VERSION;
}

}  // extern "C"
