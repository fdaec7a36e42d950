// A full event-trigger reply, every list at its capacity (about 6,200 notifications), read into
// its 31180-byte record through the STD XML dispatcher, against the XML parser alone parsing the
// same text. Both are timed in the same run, best of several rounds; the goal is a ratio of 2.0
// or less.
#include <StdXmlDispatch.h>
#include <tinyxml.h>
#include <zentnetsdk/ZentNetSDKSmartEvent.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRounds = 15;
// Every alarm output of the record is a port of this device.
constexpr DeviceNumbering kNumbering{64, 1, 65, 64, DUZ_AZU_TRIGGER_MAX_ALARM_OUTPUTS};

std::string Notification(const std::string& id, const std::string& method, const std::string& inner) {
    return "<EventTriggerNotification><id>" + id + "</id><notificationMethod>" + method +
           "</notificationMethod>" + inner + "</EventTriggerNotification>\n";
}

std::string FullReply(std::size_t* notifications) {
    std::string list;
    std::size_t n = 0;
    for (int i = 0; i < DUZ_AZU_TRIGGER_MAX_CHANNELS; ++i, ++n) {
        const std::string ch = std::to_string(i % 128 + 1);
        list += Notification("record-" + ch, "record", "<videoInputID>" + ch + "</videoInputID>");
    }
    for (const char* action : {"preset", "pattern", "patrol"}) {
        for (int i = 0; i < DUZ_AZU_TRIGGER_MAX_CHANNELS; ++i, ++n) {
            const std::string ch = std::to_string(i % 128 + 1);
            list +=
                Notification("ptz" + ch + "-" + action + std::to_string(i), "ptz",
                             "<ptzAction><ptzChannelID>" + ch + "</ptzChannelID><actionName>" + action +
                                 "</actionName><actionNum>" + std::to_string(i) + "</actionNum></ptzAction>");
        }
    }
    for (const char* word :
         {"monitorAlarm", "beep", "center", "email", "LightAudioAlarm", "FTP", "focus", "trace", "cloud"}) {
        list += Notification(word, word, "");
        ++n;
    }
    for (int port = 1; port <= DUZ_AZU_TRIGGER_MAX_ALARM_OUTPUTS; ++port, ++n) {
        const std::string p = std::to_string(port);
        list += Notification("IO-" + p, "IO", "<outputIOPortID>" + p + "</outputIOPortID>");
    }
    *notifications = n;
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<EventTrigger "
           "version=\"2.0\">\n<id>regionEntrance-1</id>\n"
           "<eventType>regionEntrance</eventType>\n<videoInputChannelID>1</videoInputChannelID>\n"
           "<EventTriggerNotificationList>\n" +
           list + "</EventTriggerNotificationList>\n</EventTrigger>\n";
}

template <typename F>
double BestSeconds(F&& f) {
    double best = 1e9;
    for (int r = 0; r < kRounds; ++r) {
        const auto start = Clock::now();
        f();
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return best;
}

}  // namespace

int main() {
    std::size_t notifications = 0;
    const std::string reply = FullReply(&notifications);
    auto record = std::make_unique<DUZ_AZU_EVENT_TRIGGER>();
    StdXmlExchange x{};
    x.stdCommand = 3507;
    x.exportMethod = StdMethod::Get;
    x.reply = reply.data();
    x.replyLength = static_cast<std::uint32_t>(reply.size());
    x.out = record.get();
    x.outSize = sizeof *record;
    x.numbering = &kNumbering;
    bool ok = true;
    const double ours = BestSeconds([&] { ok = ok && ConvertSTDXmlByCommand(x) == kStdXmlConverted; });
    const double parser = BestSeconds([&] {
        TiXmlDocument doc;
        doc.Parse(reply.c_str());
        ok = ok && !doc.Error();
    });
    const bool full =
        record->dwAlarmOut[DUZ_AZU_TRIGGER_MAX_ALARM_OUTPUTS - 1] == DUZ_AZU_TRIGGER_MAX_ALARM_OUTPUTS - 1 &&
        record->struPatrol[DUZ_AZU_TRIGGER_MAX_CHANNELS - 1].dwNumber == DUZ_AZU_TRIGGER_MAX_CHANNELS - 1;
    if (!ok || !full) {
        std::fprintf(stderr, "the trigger reply was not read whole\n");
        return 1;
    }
    std::printf(
        "event trigger: %zu notifications, %zu bytes; read into the record %.2f ms, parser alone %.2f ms, "
        "ratio %.2f (goal 2.0 or less)\n",
        notifications, reply.size(), ours * 1e3, parser * 1e3, ours / parser);
    return 0;
}
