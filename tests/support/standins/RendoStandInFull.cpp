// The rest of the stand-in player library: the entries the tests drive. Every other name stays
// missing, as in a library that lacks it.
#include "RendoStandIn.h"
#include "StandInRecord.h"

#include <cstring>

// Answers the player calls from g_rendo, the state that RendoStandInCore.cpp defines and the port
// entries there also use. A call normally goes through Record, which keeps its name, port and
// arguments and clears the unused argument slots, and then returns a field the test has set.
// Entries that keep more than the last call take StandInLock again afterwards; they must not hold
// it while calling Record, which locks the same non-recursive mutex.
extern RendoStandInState g_rendo;

extern "C" {

DWORD ZENT_CALL Rendo_GetCaps() {
    Record(g_rendo, "Rendo_GetCaps", -1);
    return g_rendo.caps;
}
BOOL ZENT_CALL Rendo_OpenFile(LONG port, const char* fileName) {
    // Only the address of the name is kept, so a test can read the text through it only while the
    // caller's string lives.
    Record(g_rendo, "Rendo_OpenFile", port, {Word(fileName)});
    return g_rendo.result;
}
BOOL ZENT_CALL Rendo_Play(LONG port, std::uintptr_t window) {
    Record(g_rendo, "Rendo_Play", port, {window});
    return g_rendo.result;
}
BOOL ZENT_CALL Rendo_Stop(LONG port) {
    Record(g_rendo, "Rendo_Stop", port);
    return g_rendo.result;
}
BOOL ZENT_CALL Rendo_OpenStream(LONG port, const std::uint8_t* header, DWORD headerLength, DWORD bufferSize) {
    Record(g_rendo, "Rendo_OpenStream", port, {Word(header), headerLength, bufferSize});
    std::lock_guard<std::mutex> guard(StandInLock());
    // A null header or one under 40 bytes leaves openedHead as it was, so a short header shows the
    // bytes of an earlier stream, or zeros if there was none.
    if (header && headerLength >= sizeof g_rendo.openedHead)
        std::memcpy(g_rendo.openedHead, header, sizeof g_rendo.openedHead);
    return g_rendo.result;
}
// A live view calls this from its receive thread while the test reads the counts: they are
// kept atomically, and the last-call record only when the test asks for it.
BOOL ZENT_CALL Rendo_InputData(LONG port, const std::uint8_t* buffer, DWORD length) {
    // Both counts are raised before recordInput is looked at, so they cover the calls of either
    // mode.
    __atomic_fetch_add(&g_rendo.inputBytes, static_cast<std::uint64_t>(length), __ATOMIC_SEQ_CST);
    __atomic_fetch_add(&g_rendo.inputCalls, 1, __ATOMIC_SEQ_CST);
    // This path accepts the data even when result is 0. It also takes no lock and leaves lastCall
    // and lastArgs to the calls the test makes itself.
    if (!g_rendo.recordInput) return 1;
    Record(g_rendo, "Rendo_InputData", port, {Word(buffer), length});
    return g_rendo.result;
}
BOOL ZENT_CALL Rendo_SetSecretKey(LONG port, LONG type, const char* key, LONG keyBits) {
    Record(g_rendo, "Rendo_SetSecretKey", port, {Word(type), Word(key), Word(keyBits)});
    std::lock_guard<std::mutex> guard(StandInLock());
    ++g_rendo.secretKeyCalls;
    // Sixteen bytes are read whatever keyBits says, so the key must have that many. The
    // seventeenth byte of secretKey is not written and stays zero, which ends the text.
    std::memcpy(g_rendo.secretKey, key, 16);
    return g_rendo.result;
}
BOOL ZENT_CALL Rendo_SetDisplayBuf(LONG port, DWORD count) {
    Record(g_rendo, "Rendo_SetDisplayBuf", port, {count});
    std::lock_guard<std::mutex> guard(StandInLock());
    g_rendo.displayBufs = count;
    return g_rendo.result;
}
BOOL ZENT_CALL Rendo_GetPictureSize(LONG port, LONG* width, LONG* height) {
    Record(g_rendo, "Rendo_GetPictureSize", port);
    // The size is handed out even when result is 0.
    std::lock_guard<std::mutex> guard(StandInLock());
    *width = g_rendo.pictureWidth;
    *height = g_rendo.pictureHeight;
    return g_rendo.result;
}
// The picture is its buffer size in four little-endian bytes, then "BMP".
BOOL ZENT_CALL Rendo_GetBMP(LONG port, std::uint8_t* buffer, DWORD size, DWORD* pictureSize) {
    Record(g_rendo, "Rendo_GetBMP", port, {Word(buffer), size});
    std::lock_guard<std::mutex> guard(StandInLock());
    // Kept before the refusal below, so a test sees the offered size for a refused picture too.
    g_rendo.pictureBufferSize = size;
    // pictureResult decides here, not result. A refusal leaves the buffer and the picture size
    // untouched.
    if (!g_rendo.pictureResult) return 0;
    // Lowest byte first: a size of 0x12C00 gives 00 2C 01 00. With the three letters the picture
    // takes seven bytes, which the buffer must have room for.
    for (int i = 0; i < 4; ++i) buffer[i] = static_cast<std::uint8_t>(size >> (8 * i));
    std::memcpy(buffer + 4, "BMP", 3);
    *pictureSize = 7;
    return 1;
}
BOOL ZENT_CALL Rendo_RigisterDrawFun(LONG port, RendoDrawCallBack callback, void* user) {
    Record(g_rendo, "Rendo_RigisterDrawFun", port, {Word(callback), Word(user)});
    std::lock_guard<std::mutex> guard(StandInLock());
    // The callback is only stored, together with its user pointer; nothing here calls it. A later
    // registration replaces both, and a null callback clears the first.
    g_rendo.draw = callback;
    g_rendo.drawUser = user;
    return g_rendo.result;
}
BOOL ZENT_CALL Rendo_SetOverlayMode(LONG port, BOOL overlay, DWORD colourKey) {
    Record(g_rendo, "Rendo_SetOverlayMode", port, {Word(overlay), colourKey});
    return g_rendo.result;
}
BOOL ZENT_CALL Rendo_SetVolume(LONG port, std::uint16_t volume) {
    Record(g_rendo, "Rendo_SetVolume", port, {volume});
    return g_rendo.result;
}
BOOL ZENT_CALL Rendo_PlaySound(LONG port) {
    Record(g_rendo, "Rendo_PlaySound", port);
    return g_rendo.result;
}
BOOL ZENT_CALL Rendo_StopSound() {
    // The call names no port, so -1 is recorded.
    Record(g_rendo, "Rendo_StopSound", -1);
    return g_rendo.result;
}
BOOL ZENT_CALL Rendo_PlaySoundShare(LONG port) {
    Record(g_rendo, "Rendo_PlaySoundShare", port);
    return g_rendo.result;
}
BOOL ZENT_CALL Rendo_StopSoundShare(LONG port) {
    Record(g_rendo, "Rendo_StopSoundShare", port);
    return g_rendo.result;
}
DWORD ZENT_CALL Rendo_GetPlayedTime(LONG port) {
    Record(g_rendo, "Rendo_GetPlayedTime", port);
    // One field serves three queries: the played time, the special data and, divided by 100, the
    // play position.
    return g_rendo.value;
}
DWORD ZENT_CALL Rendo_GetSpecialData(LONG port) {
    Record(g_rendo, "Rendo_GetSpecialData", port);
    return g_rendo.value;
}
float ZENT_CALL Rendo_GetPlayPos(LONG port) {
    Record(g_rendo, "Rendo_GetPlayPos", port);
    // value is read as a percentage: 50 answers 0.5.
    return static_cast<float>(g_rendo.value) / 100.0f;
}
BOOL ZENT_CALL Rendo_SetPlayPos(LONG port, float position) {
    // The position is recorded in whole thousandths, as the argument slots hold integers: 0.5
    // becomes 500. The fraction is cut, and the position must not be negative for the conversion
    // to be defined.
    Record(g_rendo, "Rendo_SetPlayPos", port, {static_cast<std::uintptr_t>(position * 1000.0f)});
    return g_rendo.result;
}
BOOL ZENT_CALL Rendo_GetKeyFramePos(LONG port, DWORD value, DWORD kind, void* record) {
    Record(g_rendo, "Rendo_GetKeyFramePos", port, {value, kind, Word(record)});
    // Each listed time at or before value overwrites the offset found before it, so the times must
    // be listed in ascending order for the nearest one to win. With times 0, 1000 and 2000, a
    // value of 1500 ends on the second offset. When no time fits, the record keeps its content and
    // the call still returns result. At most eight entries are looked at, and kind has no
    // influence.
    if (g_rendo.result && record)
        for (std::int32_t i = 0; i < g_rendo.keyFrameCount && i < 8; ++i)
            if (g_rendo.keyFrameTimes[i] <= value)
                static_cast<DWORD*>(record)[0] = g_rendo.keyFrameOffsets[i];
    return g_rendo.result;
}
BOOL ZENT_CALL Rendo_ConvertToBmpFile(char* buffer, LONG size, LONG width, LONG height, LONG type,
                                      const char* fileName) {
    // The six arguments fill lastArgs exactly; Record would drop a seventh.
    Record(g_rendo, "Rendo_ConvertToBmpFile", -1,
           {Word(buffer), Word(size), Word(width), Word(height), Word(type), Word(fileName)});
    std::lock_guard<std::mutex> guard(StandInLock());
    // The name is copied, so it outlives the caller's string; null is kept as an empty name. At
    // most 259 characters are written, which leaves the last byte zero. No file is made.
    std::strncpy(g_rendo.convertedName, fileName ? fileName : "", sizeof g_rendo.convertedName - 1);
    return g_rendo.result;
}
BOOL ZENT_CALL Rendo_SetDecCallBack(LONG port, RendoDecCallBack callback) {
    Record(g_rendo, "Rendo_SetDecCallBack", port, {Word(callback)});
    std::lock_guard<std::mutex> guard(StandInLock());
    // Stored for the test to read or call; no entry here calls it.
    g_rendo.dec = callback;
    return g_rendo.result;
}
BOOL ZENT_CALL Rendo_SetDisplayCallBack(LONG port, RendoDisplayCallBack callback) {
    Record(g_rendo, "Rendo_SetDisplayCallBack", port, {Word(callback)});
    std::lock_guard<std::mutex> guard(StandInLock());
    g_rendo.display = callback;
    return g_rendo.result;
}
BOOL ZENT_CALL Rendo_SetFileEndCallback(LONG port, RendoFileEndCallBack callback, void* user) {
    Record(g_rendo, "Rendo_SetFileEndCallback", port, {Word(callback), Word(user)});
    std::lock_guard<std::mutex> guard(StandInLock());
    g_rendo.fileEnd = callback;
    // Kept beside the callback so that a test playing the end of a file can hand the same pointer
    // back.
    g_rendo.fileEndUser = user;
    return g_rendo.result;
}
BOOL ZENT_CALL Rendo_InitDDrawDevice() {
    Record(g_rendo, "Rendo_InitDDrawDevice", -1);
    return g_rendo.result;
}
void ZENT_CALL Rendo_ReleaseDDrawDevice() {
    // With nothing to return, the record is the only trace of this call.
    Record(g_rendo, "Rendo_ReleaseDDrawDevice", -1);
}
LONG ZENT_CALL Rendo_GetDDrawDeviceTotalNums() {
    Record(g_rendo, "Rendo_GetDDrawDeviceTotalNums", -1);
    // The count comes from its own field, so setting result to 0 does not change it.
    return g_rendo.deviceCount;
}
BOOL ZENT_CALL Rendo_SetDDrawDevice(LONG port, DWORD device) {
    Record(g_rendo, "Rendo_SetDDrawDevice", port, {device});
    return g_rendo.result;
}

}  // extern "C"
