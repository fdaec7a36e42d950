// The simulated device: a real TCP and UDP server on loopback that speaks the device side of the
// private command protocol, written from the packet tables alone (it includes nothing of src/).
//
// Driving it from a test:
//
//   simdev::SimDevice device;                      // defaults: user "admin", password "12345"
//   device.EditLogin([](simdev::SimLogin& l) { l.mode = simdev::LoginMode::kRsaChallenge; });
//   ASSERT_TRUE(device.Start(simdev::SimFamily::kIPv4));       // port 0 = any free port
//   ... point the SDK at 127.0.0.1 : device.Port() ...
//
// Scripting, per command (SetScript replaces the command's script; its once list is used up):
//   SimScript s;                                   // default reply: status 1, empty body
//   s.reply.status = 1; s.reply.body = {...};      // reply header status and body
//   s.once.push_back(SimReply{30});                // used first, in order: status 30, then s.reply
//   s.delay = 200ms;                               // wait before replying (Stop cuts it short)
//   s.fault.stall = true;                          // read the request, never answer
//   s.fault.cutBeforeReply = true;                 // close the connection instead of answering
//   s.fault.cutAfterBytes = 10;                    // send 10 bytes of the reply, then close
//   s.fault.pieceBytes = 1;                        // write the reply one byte at a time
//   s.fault.corruptAt = 9;                         // flip the bits of reply byte 9 on the wire
//   s.fault.lengthDelta = -20;                     // add to the outermost total length field
//   s.faultOnce = true;                            // the fault hits the first reply only
//   s.expectContent = true;                        // the 4-byte body announces raw content
//   s.plainInOuter = true;                         // answer an enciphered request in the clear
//   s.raw = {...};                                 // the answer's bytes as they are (an HTTP-form
//                                                  // or content reply, junk), faults still apply
//   s.stream = {{...}, {...}};                     // pieces sent after the reply (live view)
//   device.SetScript(0x10200, s);
// Searches (SimSearch.h): a search command answers status 1 and then sends the script's stream
// pieces (the result frames) on a thread of its own; on the metadata search each data frame waits
// for the client's 12-byte flow-control message, and a pause holds the rest until a resume. Flow
// messages are recorded with kind kFlow.
// Commands without a script get the built-in answers: login (0x10000, 0x10010) by SimLogin, the
// keep-alive 0x10200, alarm arming 0x30400 / 0x111020 and the motion-area set-up 0x212046 (the link stays
// open for PushAlarm), the stream keep-alive 0x30006 (recorded, never answered, as it travels on the stream
// link), live-view starts 0x30000-0x30005 / 0x130000-0x130003 (start reply with the media header, then
// SimStream::pieces on the link, again every SimStream::repeat), activation 0x117100 and STD requests
// 0x117000-0x117003 (status 1; an STD reply body is a 12-byte block head, see StdReplyBody). Any other
// command answers status 1 with an empty body. A script whose reply body is empty keeps the built-in body of
// these commands and their effects (an armed link, the stream) when its status is 1.
//
// DropSession(30) makes every later non-login command answer 30 until the next login succeeds;
// CutLinks() shuts every open connection (armed links and streams too), as a device reboot
// does; Stop() and a new Start() on the same port restart the device.
// Requests() returns a copy of every request received, decoded (SimRequest), in arrival order;
// WaitForRequests(n, timeout) waits until n have arrived. Resolve queries (raw and HTTP form)
// and UDP datagrams are recorded too, with their own kind.
//
// The link encryption: a login reply with capability bit 0x80 (SimLogin::capability) makes the
// device accept enciphered requests behind the 12-byte outer header (AES-128 ECB; the key is
// the first 14 bytes of the last login's challenge, then the low and the high byte of the link
// value in outer bytes 8-9). Each request is answered in the form it came in, and alarms go
// enciphered on a link armed enciphered; SimRequest::encrypted tells a test which form the
// client chose, so it can check the commands that must stay plain.
//
// Pushing: PushAlarm (armed links, with a fault of its own) and PushStream (live-view links)
// write on the device's open links; PushToListener connects to the SDK's listen server as a
// device does and sends ListenMessage frames.
//
// Thread safety: one thread starts and stops the device; every other call may be made from
// any thread while it runs.
#pragma once

#include "SimWire.h"

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace simdev {

// kIPv4Second serves on 127.0.0.2, so that a peer on 127.0.0.1 can use the same port number
// (passive decoding's UDP data, which goes to the device's address on the caller's port).
enum class SimFamily { kIPv4, kIPv6, kIPv4Second };

// How the device answers the first (public-key) login request.
enum class LoginMode {
    kNoChallenge,      // status 1 at once: logged in without a challenge (only the name is checked)
    kRsaChallenge,     // status 99: the challenge enciphered to the client's public key
    kBase64Challenge,  // status 100: the challenge in Base64
    kLowerCase,        // status 200: the challenge in Base64, the user name expected lower-case
    kRefuseRsa,        // status 3: the client falls back to the credential encodings without a challenge
};

// What a credential request proved, as the device found it.
enum class SimCredential {
    kNone,         // not a credential request
    kNoMatch,      // no encoding matched
    kHmac,         // HMAC-MD5 keyed with a Base64 challenge
    kHmacRsaPads,  // HMAC-MD5 with the login's own pads, keyed with an RSA challenge
    kLegacyHash,   // the legacy password hash
    kDesLocal,     // two-key triple DES with the local key
    kDesGlobal,    // two-key triple DES with the login cipher key
    kPlain,        // name and password in the clear
};

struct SimLogin {
    LoginMode mode = LoginMode::kBase64Challenge;
    bool salted = false;  // flag bit 0 in the first reply and a 64-character salt
    std::string user = "admin";
    std::string password = "12345";
    std::string challenge = "SimChallengeKey0123456789abcdef";  // at most 64 characters
    std::string salt;                                           // empty: 64 fixed characters
    // Statuses answered to the next credential requests, whatever they prove; 99, 100 and 200
    // come with a fresh challenge of their kind, so a device can keep a client challenging.
    std::deque<std::uint32_t> refusals;
    std::uint32_t badPasswordStatus = 3;
    Bytes refusalBody;  // body of every refusal (lock information, say)
    std::uint32_t deviceUserId = 0x00004D2;
    std::uint32_t deviceVersion = 0x0300209C;
    std::uint32_t loginRandom = 0x11223344;
    std::uint8_t capability = 0;  // reply body byte 86: 0x80 enciphered links, 0x40 random
    std::string serial = "SIMDEV-0001-0123456789";
    Bytes infoBody;  // empty: a 256-byte body built from the fields above
    // Device-information byte 56 (the firm code): when set, the login reply offers the level
    // query (body byte 123, bit 0x80) and 0x1110ff answers 164 bytes with this value at byte 4.
    std::optional<std::uint8_t> abilityLevel;
};

struct SimReply {
    std::uint32_t status = 1;
    Bytes body;
    std::uint32_t replyValue = 0;
    std::uint32_t randomValue = 0;
};

struct SimFault {
    bool stall = false;
    bool cutBeforeReply = false;
    std::size_t cutAfterBytes = 0;  // 0: send it all
    std::size_t pieceBytes = 0;     // 0: one write
    std::optional<std::size_t> corruptAt;
    std::int32_t lengthDelta = 0;
};

struct SimScript {
    SimReply reply;
    std::deque<SimReply> once;
    std::chrono::milliseconds delay{0};
    SimFault fault;
    bool faultOnce = false;
    bool expectContent = false;
    bool plainInOuter = false;  // an enciphered request answered in the clear, outer bytes 4-7 zero
    Bytes raw;                  // when set, sent as the whole answer instead of a reply packet
    std::vector<Bytes> stream;
    // A task link (upgrade, format, device tests): after the reply the link stays open, what
    // arrives on it is recorded as on a voice link (VoiceBytes), PushFrame writes on it, and
    // ackFrame, when set, is sent (enciphered on an enciphered link) each time bytes arrive.
    bool holdLink = false;
    Bytes ackFrame;
    // When set, ackFrame goes once only, when so many bytes have arrived: a content message
    // answered as a whole.
    std::size_t ackAfterBytes = 0;
    bool plainFrames = false;  // frames and acknowledgements go in the clear on an enciphered link
    std::size_t ackBurst = 0;  // acknowledgements sent at once after the reply
    std::chrono::milliseconds readPause{0};  // the held link is not read for this long at first
};

// The live-view answer: the 40-byte media header in the start reply, then the pieces.
struct SimStream {
    std::array<std::uint8_t, 40> mediaHeader{};
    std::vector<Bytes> pieces;
    std::uint8_t streamFormat = 0;  // start reply byte 44
    // 0: the pieces once. Otherwise the pieces again and again, one each period, until the
    // link closes (a live view for the demo).
    std::chrono::milliseconds repeat{0};
};

// A recording the device plays back or hands out for download. A playback start (0x30101,
// 0x30102, 0x3010C, 0x30123, 0x30124, 0x11610A, 0x11601A, 0x12101F) without a pending scripted reply gets
// status 1 with startReply as its body; then the frames follow on the link, each a whole piece
// [u32 length counting itself][u32 status][payload] (see PlaybackFrame). The controls that come
// on that link afterwards are recorded and never answered; 0x30107 holds the frames and 0x30108
// lets them go on.
struct SimPlayback {
    Bytes startReply;
    std::vector<Bytes> frames;
    // Hold the frames until a play start (0x30103, 0x511100, 0x511101 or 0x3010A) comes on the
    // link, as a device does that has to learn where to start before it streams.
    bool awaitPlayStart = false;
    // When set, the frames are next(0), next(1), ... until it returns an empty piece.
    std::function<Bytes(std::size_t)> next;
    std::chrono::milliseconds framePeriod{0};                   // pause before each frame
    std::size_t cutAfterFrames = static_cast<std::size_t>(-1);  // close the link after so many
};

enum class SimRequestKind { kCommand, kResolve, kHttp, kUdp, kFlow };

struct SimRequest {
    SimRequestKind kind = SimRequestKind::kCommand;
    int connection = 0;             // per-connection number, from 1, in accept order
    std::uint32_t totalLength = 0;  // header total length as sent (plain or inner)
    std::uint32_t command = 0;
    std::uint8_t protocolVersion = 0;
    std::uint8_t addressForm = 0;  // 0 IPv4 header, 1 IPv6 header
    bool loginHeader = false;
    std::uint8_t linkByte = 0;       // request header byte 6 (IPv4 form)
    std::uint8_t linkFlag = 0;       // request header byte 7 (IPv4 form)
    std::uint32_t clientWord = 0;    // login header bytes 16-19
    std::uint32_t deviceUserId = 0;  // request header bytes 20-23
    std::array<std::uint8_t, 6> mac{};
    std::array<std::uint8_t, 16> localAddress{};  // IPv4 in the first 4 bytes, or IPv6
    bool encrypted = false;
    std::uint16_t linkValue = 0;  // outer header bytes 8-9
    Bytes body;                   // the bytes after the header (deciphered)
    Bytes content;                // raw content after the header (expectContent)
    Bytes stdRequest;             // STD requests: the request block's bytes
    Bytes stdInput;               //   and the input block's bytes
    SimCredential credential = SimCredential::kNone;
    Bytes raw;  // resolve, HTTP and UDP: the bytes as received
};

// The device. Not copyable; Stop (or the destructor) shuts every connection and joins.
class SimDevice {
public:
    SimDevice();
    ~SimDevice();
    SimDevice(const SimDevice&) = delete;
    SimDevice& operator=(const SimDevice&) = delete;

    bool Start(SimFamily family, std::uint16_t port = 0);
    void Stop();
    std::uint16_t Port() const { return port_; }

    // Changes take effect from the next request.
    void EditLogin(const std::function<void(SimLogin&)>& edit);
    SimLogin GetLogin() const;
    void EditStream(const std::function<void(SimStream&)>& edit);
    void SetPlayback(SimPlayback playback);
    // Frames written on playback links so far.
    std::size_t PlaybackFramesSent() const;
    SimStream GetStream() const;
    void SetScript(std::uint32_t command, SimScript script);
    void ClearScript(std::uint32_t command);
    void DropSession(std::uint32_t status);
    // Armed links get an exchange message (type 2) every period, as a live device sends
    // them; 0 (the default) sends none.
    void SetAlarmExchange(std::chrono::milliseconds period);
    // One raw answer to every resolve query (raw form) and the text of the HTTP form.
    void SetResolveReply(Bytes reply);
    void SetHttpReply(std::string text);
    // A configuration record the device keeps: the get command answers status 1 and the record,
    // the set command takes the last record.size() bytes of its body (what follows any lead) as
    // the new record. Scripts for either command take precedence.
    void StoreRecord(std::uint32_t getCommand, std::uint32_t setCommand, Bytes record);
    Bytes StoredRecord(std::uint32_t getCommand) const;

    std::vector<SimRequest> Requests() const;
    bool WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;
    void ClearRequests();
    std::string ActivatedPassword() const;
    int ArmedLinks() const;

    // Sends one alarm message (built with AlarmMessage) on every armed link, enciphered on an
    // enciphered link, with the fault's pieces, corruption and length change; the count sent.
    int PushAlarm(const Bytes& message, const SimFault& fault = {});
    // Shuts every open connection; the count.
    int CutLinks();
    // Sends one framed piece on every held task link, enciphered on an enciphered link; the count.
    int PushFrame(const Bytes& frame, const SimFault& fault = {});
    // Sends raw bytes on every live-view and voice link; the count sent.
    int PushStream(const Bytes& piece);
    // Bytes that arrived on voice links after their start (0x30500 / 0x111030 answered with
    // status 1), in arrival order per link; WaitVoiceBytes waits until n have arrived in all.
    Bytes VoiceBytes() const;
    bool WaitVoiceBytes(std::size_t n, std::chrono::milliseconds timeout) const;
    void ClearVoiceBytes();
    int VoiceLinks() const;
    // The same bytes link by link, in the order the links started.
    std::vector<Bytes> VoiceBytesByLink() const;
    // The newest link's bytes from `from`, at most n of them, without copying the others;
    // *links is set to the number of links so far.
    Bytes NewestVoiceLink(std::size_t from, std::size_t n, std::size_t* links) const;
    // Waits until the newest link holds at least n bytes or the number of links differs from
    // `links`; false when neither happened in time.
    bool WaitNewestVoiceLink(std::size_t n, std::size_t links, std::chrono::milliseconds timeout) const;

    struct Connection;
    // A bench's cheap peer in place of the stores: what arrives on voice and held task links goes
    // to the sink in large pieces, and nothing is kept or acknowledged. Set it before the link
    // starts; an empty sink brings the stores back. AnswerOn writes on the link in the clear.
    using VoiceSink = std::function<void(Connection& link, const std::uint8_t* data, std::size_t n)>;
    void SetVoiceSink(VoiceSink sink);
    static bool AnswerOn(Connection& link, const std::uint8_t* data, std::size_t n);

private:
    void AcceptLoop();
    void UdpLoop();
    void Serve(const std::shared_ptr<Connection>& c);
    bool ReadVoice(Connection& c);
    bool HandlePacket(Connection& c, const std::uint8_t* head);
    bool HandleRequest(Connection& c, Bytes packet, bool encrypted, std::uint16_t linkValue);
    bool HandleResolve(Connection& c, const std::uint8_t* head);
    bool HandleHttp(Connection& c, const std::uint8_t* head);
    bool ReadContent(Connection& c, SimRequest& r, bool encrypted, std::uint16_t linkValue);
    void Record(SimRequest r);
    bool WaitStopping(std::chrono::milliseconds delay);
    void ReapFinished();
    void RepeatLoop(Connection& c, const std::function<Bytes(std::size_t)>& next,
                    std::chrono::milliseconds period);
    Bytes AlarmWire(Connection& c, const Bytes& message);
    // Search links (SimSearch.cpp).
    void SearchLoop(Connection& c, std::vector<Bytes> pieces, bool flowControlled);
    bool HandleFlowMessage(Connection& c, const std::uint8_t* head);
    static void Join(Connection& c);
    std::vector<std::shared_ptr<Connection>> Snapshot() const;

    // Built-in answers (SimAnswers.cpp), called under lock_.
    struct Answer {
        SimReply reply;
        bool arm = false;
        bool stream = false;
        bool silent = false;  // a command that gets no reply
        bool voice = false;
        bool search = false;  // results follow the reply, paced by flow control (SimSearch.cpp)
        std::chrono::milliseconds exchange{0};
    };
    // Playback links (SimPlayback.cpp).
    bool TakesPlayback(const SimRequest& r) const;
    bool ServePlayback(Connection& c, SimRequest r);
    bool PlaybackControl(Connection& c, SimRequest r);
    void PlaybackLoop(Connection& c, SimPlayback playback);
    SimPlayback playback_;
    std::size_t playbackFrames_ = 0;

    Answer LoginAnswer(Connection& c, SimRequest& r);
    Answer BuiltInAnswer(Connection& c, SimRequest& r);
    Answer ActivationAnswer(Connection& c, const SimRequest& r);
    Answer Challenge(Connection& c, std::uint32_t status, std::uint32_t flags);
    Bytes LoginInfoBody() const;
    std::array<std::uint8_t, 16> SessionKey(std::uint16_t linkValue) const;
    bool CipherExpected() const;
    std::uint32_t keepAliveCount_ = 0;
    Bytes sessionKey_;  // the challenge of the last successful login

    SimLogin login_;
    SimStream stream_;
    std::map<std::uint32_t, SimScript> scripts_;
    std::map<std::uint32_t, Bytes> records_;             // by get command
    std::map<std::uint32_t, std::uint32_t> recordSets_;  // set command -> get command
    Bytes resolveReply_;
    std::string httpReply_;
    std::uint32_t dropStatus_ = 0;
    std::chrono::milliseconds alarmExchange_{0};
    std::string activated_;
    Bytes voice_;
    std::map<int, Bytes> voiceByLink_;
    VoiceSink voiceSink_;
    std::vector<SimRequest> requests_;
    std::vector<std::shared_ptr<Connection>> connections_;
    std::vector<std::thread> workers_;
    mutable std::mutex lock_;
    mutable std::condition_variable changed_;
    bool stopping_ = false;
    int listenSocket_ = -1;
    int udpSocket_ = -1;
    std::uint16_t port_ = 0;
    int nextConnection_ = 0;
    std::thread acceptThread_;
    std::thread udpThread_;
};

// Message builders for tests and the demo: an alarm-link message (big-endian length and
// type, then the record), a listen-server message (little-endian length, flags, type, the
// sender prefix and body as given) and the default start reply's media header.
Bytes AlarmMessage(std::uint32_t type, const Bytes& record);
// One playback frame: u32 length of the whole frame, u32 status, the payload.
Bytes PlaybackFrame(std::uint32_t status, const Bytes& payload);
Bytes ListenMessage(std::uint8_t flags, std::uint8_t type, const Bytes& payload);
// An STD reply body: u32 body length, u32 text length, u32 0, then the text.
Bytes StdReplyBody(const std::string& text);
// How long a connection's reader waits in one turn before it looks at its halt flag again
// (50 ms). A load test with hundreds of idle links raises it, so that the device's own polling
// does not hide the client's idle cost.
void SetReadSlice(std::chrono::milliseconds slice);
// Connects to a listen server on loopback and sends the messages in order, each with the
// fault of the script (pieces, cut); then holds the link until the peer closes or holdMs ends.
// The number of messages written whole.
int PushToListener(SimFamily family, std::uint16_t port, const std::vector<Bytes>& messages,
                   const SimFault& fault = {}, std::uint32_t holdMs = 0);

}  // namespace simdev
