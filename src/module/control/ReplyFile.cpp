#include "ReplyFile.h"

#include <GlobalCtrl.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtFile.h>

#include <cstdint>

bool WriteReplyToFile(const DeviceReply& reply, const char* fileName) {
    const ZRT_FILE_T file = ZRT_OpenFile(fileName, ZRT_FILE_WRITE | ZRT_FILE_CREATE | ZRT_FILE_TRUNCATE, 0);
    if (file == ZRT_INVALID_FILE) return Fail(DUZ_AZU_ERR_FILE_CREATE);
    std::uint32_t written = 0;
    const auto size = static_cast<std::uint32_t>(reply.body.size());
    const bool whole =
        size == 0 || (ZRT_WriteFile(file, reply.body.data(), size, &written) == 0 && written == size);
    const bool closed = ZRT_CloseFile(file) == 0;
    if (whole && closed) return true;
    ZRT_DeleteFile(fileName);
    return Fail(DUZ_AZU_ERR_FILE_WRITE);
}
