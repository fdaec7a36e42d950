// The rest of the stand-in player library: the entries the tests drive. Every other name stays
// missing, as in a library that lacks it.
#include "RendoStandIn.h"
#include "StandInRecord.h"

extern RendoStandInState g_rendo;

extern "C" {

DWORD ZENT_CALL Rendo_GetCaps() {
    Record(g_rendo, "Rendo_GetCaps", -1);
    return g_rendo.caps;
}
BOOL ZENT_CALL Rendo_OpenFile(LONG port, const char* fileName) {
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
    return g_rendo.result;
}
BOOL ZENT_CALL Rendo_InputData(LONG port, const std::uint8_t* buffer, DWORD length) {
    Record(g_rendo, "Rendo_InputData", port, {Word(buffer), length});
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
    return g_rendo.value;
}
DWORD ZENT_CALL Rendo_GetSpecialData(LONG port) {
    Record(g_rendo, "Rendo_GetSpecialData", port);
    return g_rendo.value;
}
float ZENT_CALL Rendo_GetPlayPos(LONG port) {
    Record(g_rendo, "Rendo_GetPlayPos", port);
    return static_cast<float>(g_rendo.value) / 100.0f;
}
BOOL ZENT_CALL Rendo_SetPlayPos(LONG port, float position) {
    Record(g_rendo, "Rendo_SetPlayPos", port, {static_cast<std::uintptr_t>(position * 1000.0f)});
    return g_rendo.result;
}
BOOL ZENT_CALL Rendo_GetKeyFramePos(LONG port, DWORD value, DWORD kind, void* record) {
    Record(g_rendo, "Rendo_GetKeyFramePos", port, {value, kind, Word(record)});
    if (g_rendo.result && record)
        for (std::int32_t i = 0; i < g_rendo.keyFrameCount && i < 8; ++i)
            if (g_rendo.keyFrameTimes[i] <= value)
                static_cast<DWORD*>(record)[0] = g_rendo.keyFrameOffsets[i];
    return g_rendo.result;
}
BOOL ZENT_CALL Rendo_ConvertToBmpFile(char* buffer, LONG size, LONG width, LONG height, LONG type,
                                      const char* fileName) {
    Record(g_rendo, "Rendo_ConvertToBmpFile", -1,
           {Word(buffer), Word(size), Word(width), Word(height), Word(type), Word(fileName)});
    return g_rendo.result;
}
BOOL ZENT_CALL Rendo_SetDecCallBack(LONG port, RendoDecCallBack callback) {
    Record(g_rendo, "Rendo_SetDecCallBack", port, {Word(callback)});
    g_rendo.dec = callback;
    return g_rendo.result;
}
BOOL ZENT_CALL Rendo_SetDisplayCallBack(LONG port, RendoDisplayCallBack callback) {
    Record(g_rendo, "Rendo_SetDisplayCallBack", port, {Word(callback)});
    g_rendo.display = callback;
    return g_rendo.result;
}
BOOL ZENT_CALL Rendo_SetFileEndCallback(LONG port, RendoFileEndCallBack callback, void* user) {
    Record(g_rendo, "Rendo_SetFileEndCallback", port, {Word(callback), Word(user)});
    g_rendo.fileEnd = callback;
    g_rendo.fileEndUser = user;
    return g_rendo.result;
}
BOOL ZENT_CALL Rendo_InitDDrawDevice() {
    Record(g_rendo, "Rendo_InitDDrawDevice", -1);
    return g_rendo.result;
}
void ZENT_CALL Rendo_ReleaseDDrawDevice() {
    Record(g_rendo, "Rendo_ReleaseDDrawDevice", -1);
}
LONG ZENT_CALL Rendo_GetDDrawDeviceTotalNums() {
    Record(g_rendo, "Rendo_GetDDrawDeviceTotalNums", -1);
    return g_rendo.deviceCount;
}
BOOL ZENT_CALL Rendo_SetDDrawDevice(LONG port, DWORD device) {
    Record(g_rendo, "Rendo_SetDDrawDevice", port, {device});
    return g_rendo.result;
}

}  // extern "C"
