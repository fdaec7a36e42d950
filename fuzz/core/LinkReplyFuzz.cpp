// Every reply road of the private-protocol link over device bytes: plain and enciphered
// replies, content replies, HTTP-form replies and STD replies. The first byte picks the road.
#include "LinkFuzzPeer.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CLinkFuzzPeer peer;
    if (size < 1) return 0;
    const std::uint8_t road = data[0] % 6;
    const bool encrypted = data[0] & 0x80;
    const LinkParam p = peer.Link(road == 5 ? 0x117000 : 0x20000, encrypted);
    ICommandInterface* link = CreateCommandInstance(&p);
    if (!link) return 0;
    const ZRT_SOCKET s = peer.Play(*link, p, data + 1, size - 1);
    std::uint8_t buffer[512];
    RecvDesc recv;
    recv.waitMs = 200;
    if (data[0] & 0x40) {
        recv.buffer = buffer;
        recv.bufferSize = sizeof buffer;
    }
    const std::uint8_t content[3] = {1, 2, 3};
    SendDesc send{content, 3, 0};
    switch (road) {
    case 0:
    case 1:
        link->SendCommandWithRecv(0x20000, nullptr, &recv);
        break;
    case 2:
        link->SendContentWithRecv(&send, &recv);
        break;
    case 3:
        recv.receiveType = kRecvHttpForm;
        recv.buffer = buffer;
        recv.bufferSize = sizeof buffer;
        link->SendContentWithRecv(&send, &recv);
        break;
    case 4:
        link->AbandonRecvData();
        break;
    default:
        link->SendSTDCommandWithRecv(0x117000, &send, nullptr, &recv);
        break;
    }
    if (recv.bodyLength && recv.buffer) {
        volatile std::uint8_t sum = 0;
        for (std::uint32_t i = 0; i < recv.bodyLength; ++i) sum = sum + recv.buffer[i];
    }
    link->CloseLink();
    DestroyCommandInstance(link);
    if (s != ZRT_INVALID_SOCKET) ZRT_CloseSocket(s, 0);
    return 0;
}
