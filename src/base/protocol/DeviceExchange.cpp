#include "DeviceExchange.h"

#include "CommandConnections.h"
#include "LinkTypes.h"

#include "ICommandInterface.h"
#include "ProtocolProxy.h"
#include "StatusConvertErrorCode.h"

#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

namespace {

std::mutex g_recoveryLock;
std::shared_ptr<const SessionRecovery> g_recovery;

std::shared_ptr<const SessionRecovery> Recovery() {
    std::lock_guard<std::mutex> lock(g_recoveryLock);
    return g_recovery;
}

// One open, send, receive and close; the reply is read before the close (a try that opened
// no link reads an empty one).
int ExchangeOnce(const LinkParam& link, zrt::ByteSpan body, std::uint32_t waitMs, std::uint32_t& status,
                 const ReplyReader& read, std::uint32_t expectedLength) {
    status = 0;
    // A try that got no reply reads an empty one.
    const auto none = [&](int result) {
        ReplyInLink empty;
        empty.result = result;
        return read(empty);
    };
    std::vector<std::uint8_t> expected;
    try {
        expected.resize(expectedLength);
    } catch (const std::bad_alloc&) {
        return none(Fail(DUZ_AZU_ERR_RESOURCES, -1));
    }
    ICommandInterface* instance = CreateCommandInstance(&link);
    if (!instance) return none(Fail(DUZ_AZU_ERR_RESOURCES, -1));
    int result = instance->InitLink(&link);
    if (result == 0) {
        SendDesc send;
        send.buffer = body.empty() ? nullptr : body.data();
        send.length = static_cast<std::uint32_t>(body.size());
        RecvDesc recv;
        recv.waitMs = waitMs;
        if (!expected.empty()) {
            recv.buffer = expected.data();
            recv.bufferSize = expectedLength;
        }
        result = instance->SendCommandWithRecv(link.command, &send, &recv);
        status = recv.status;
        // Never more than a buffer of ours holds.
        const std::uint32_t length =
            expected.empty() ? recv.bodyLength : std::min(recv.bodyLength, expectedLength);
        const ReplyInLink reply{result, recv.status, recv.replyValue,
                                recv.buffer && length ? zrt::ByteSpan(recv.buffer, length) : zrt::ByteSpan()};
        result = read(reply);
    } else {
        result = none(result);
    }
    // No other thread knows this link, so nothing can be waiting on its socket: the destruction
    // closes it at once, with no shut-down first.
    DestroyCommandInstance(instance);
    return result;
}

}  // namespace

void SetSessionRecovery(SessionRecovery recovery) {
    auto next = recovery ? std::make_shared<const SessionRecovery>(std::move(recovery)) : nullptr;
    std::lock_guard<std::mutex> lock(g_recoveryLock);
    g_recovery = std::move(next);
}

bool RecoverForResend(LinkParam& link, std::uint32_t status, std::uint32_t resends, const ResendLog& log) {
    if (!IsSessionLost(status) || resends >= kMaxResends) return false;
    const auto recovery = Recovery();
    if (!recovery) return false;
    if (log)
        log(status, resends + 1);
    else
        SDK_LOG_INF("device status[%u] on cmd[%#x] of user[%d]: logging in again, resend %u", status,
                    link.command, link.sdkUserId, resends + 1);
    return (*recovery)(link.sdkUserId, link);
}

namespace {

// Runs attempt(link) and, while the device reports the login lost, logs in again and repeats.
template <typename Attempt>
int WithResends(LinkParam& link, std::uint32_t& status, Attempt&& attempt) {
    for (std::uint32_t resends = 0;; ++resends) {
        const int result = attempt(link);
        if (result == 0 || !RecoverForResend(link, status, resends)) return result;
    }
}

}  // namespace

int ExchangeWithDevice(LinkParam link, zrt::ByteSpan body, std::uint32_t waitMs, const ReplyReader& read,
                       std::uint32_t expectedLength) {
    std::uint32_t status = 0;
    return WithResends(link, status, [&](const LinkParam& l) {
        return ExchangeOnce(l, body, waitMs, status, read, expectedLength);
    });
}

int ExchangeWithDevice(LinkParam link, zrt::ByteSpan body, std::uint32_t waitMs, DeviceReply& reply,
                       std::uint32_t expectedLength) {
    return ExchangeWithDevice(
        link, body, waitMs,
        [&](const ReplyInLink& in) {
            reply = DeviceReply{};
            reply.status = in.status;
            reply.value = in.value;
            try {
                reply.body.assign(in.body.begin(), in.body.end());
            } catch (const std::bad_alloc&) {
                reply.body.clear();
                return Fail(DUZ_AZU_ERR_RESOURCES, -1);
            }
            return in.result;
        },
        expectedLength);
}
