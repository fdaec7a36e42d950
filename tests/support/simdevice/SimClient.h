// A tiny hand-written client for the device tests. It builds every byte itself from the packet
// tables, with helpers of its own, so that neither the device's encoders nor the library's
// can hide a fault of the other side.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace simtest {

using Bytes = std::vector<std::uint8_t>;
using Key = std::array<std::uint8_t, 16>;

void Be32(Bytes& out, std::uint32_t v);
std::uint32_t ReadBe32(const Bytes& b, std::size_t at);
std::uint32_t ReadLe32(const Bytes& b, std::size_t at);
Bytes Text(const std::string& s, std::size_t width);

// Request header (32 or 48 bytes) and login header (36 or 52 bytes), total length included.
Bytes RequestHeader(std::uint32_t command, std::size_t bodyLength, bool v6, std::uint32_t deviceUserId,
                    std::uint8_t version = 99);
Bytes LoginHeader(std::uint32_t command, std::size_t bodyLength, bool v6,
                  std::uint32_t clientWord = 0x05024689);

struct Reply {
    std::uint32_t length = 0;
    std::uint32_t random = 0;
    std::uint32_t status = 0;
    std::uint32_t value = 0;
    Bytes body;
};

// A 1024-bit key pair of the crypto library: the DER public key and the private decryption.
class RsaPair {
public:
    RsaPair();
    ~RsaPair();
    const Bytes& PublicKey() const { return public_; }
    std::optional<Bytes> Decrypt(const Bytes& cipher);

private:
    Bytes persistent_, scratch_, private_, public_;
    void* handle_ = nullptr;
};

class Client {
public:
    ~Client();
    bool Connect(bool v6, std::uint16_t port);
    void Close();
    bool Send(const Bytes& bytes);
    // Exactly n bytes within the wait, else nullopt.
    std::optional<Bytes> Read(std::size_t n, std::uint32_t waitMs = 3000);
    // Whatever one receive gives within the wait: empty on close, nullopt on time-out.
    std::optional<Bytes> ReadSome(std::uint32_t waitMs);
    std::optional<Reply> ReadReply(std::uint32_t waitMs = 3000);
    // The 12-byte outer header, then the enciphered reply.
    std::optional<Reply> ReadCipherReply(const Key& key, std::uint32_t waitMs = 3000);
    // A request with its body, plain or enciphered behind the outer header.
    bool SendRequest(std::uint32_t command, const Bytes& body, bool v6, std::uint32_t deviceUserId);
    bool SendCipherRequest(std::uint32_t command, const Bytes& body, std::uint32_t deviceUserId,
                           std::uint16_t linkValue, const Key& key);

private:
    int socket_ = -1;
};

Bytes AesEcb(const Key& key, const Bytes& plain);
std::optional<Bytes> AesEcbDecrypt(const Key& key, const Bytes& cipher);
Key LinkKey(const std::string& challenge, std::uint16_t linkValue);

}  // namespace simtest
