// The block-hash template behind every digest: buffering, byte counting, padding and output.
// A core supplies the word type, the state and block sizes, its byte order and the block
// function; this template does the rest the same way for all of them.
#pragma once

#include <qorcrypt/CryHash.h>

#include <cstring>

#include "CryBytes.h"

namespace cry {

template <class Core>
struct BlockHash {
    using Word = typename Core::Word;
    using Context = BlockHashContext<Word, Core::kStateWords, Core::kBlockBytes>;
    static constexpr std::size_t kBlock = Core::kBlockBytes;
    static constexpr std::size_t kWordBits = sizeof(Word) * 8;
    static constexpr std::size_t kLengthBytes = 2 * sizeof(Word);

    static void Start(Context* c, const Word* iv) {
        c->count[0] = 0;
        c->count[1] = 0;
        std::memcpy(c->state, iv, sizeof(c->state));
        std::memset(c->buffer, 0, sizeof(c->buffer));
    }

    static void Update(Context* c, const void* data, std::size_t length) {
        if (length == 0) return;
        auto in = static_cast<const std::uint8_t*>(data);
        std::size_t waiting = static_cast<std::size_t>(c->count[0] % kBlock);
        AddCount(c, length);
        if (waiting) {
            std::size_t room = kBlock - waiting;
            if (length < room) {
                std::memcpy(c->buffer + waiting, in, length);
                return;
            }
            std::memcpy(c->buffer + waiting, in, room);
            Core::Compress(c->state, c->buffer);
            in += room;
            length -= room;
        }
        if (length >= kBlock) {
            std::size_t blocks = length / kBlock;
            CompressBlocks(c->state, in, blocks);
            in += blocks * kBlock;
            length -= blocks * kBlock;
        }
        if (length) std::memcpy(c->buffer, in, length);
    }

    // Pads, appends the bit length and writes the first outWords state words.
    static void Finish(Context* c, std::uint8_t* out, std::size_t outWords) {
        Word high = static_cast<Word>((c->count[1] << 3) | (c->count[0] >> (kWordBits - 3)));
        Word low = static_cast<Word>(c->count[0] << 3);
        std::uint8_t tail[kLengthBytes];
        if constexpr (Core::kBigEndian) {
            StoreWord(tail, high);
            StoreWord(tail + sizeof(Word), low);
        } else {
            StoreWord(tail, low);
            StoreWord(tail + sizeof(Word), high);
        }
        static constexpr std::uint8_t kPadding[kBlock] = {0x80};
        std::size_t waiting = static_cast<std::size_t>(c->count[0] % kBlock);
        std::size_t limit = kBlock - kLengthBytes;
        Update(c, kPadding, waiting < limit ? limit - waiting : kBlock + limit - waiting);
        Update(c, tail, kLengthBytes);
        for (std::size_t i = 0; i < outWords; ++i) StoreWord(out + i * sizeof(Word), c->state[i]);
    }

private:
    // A core with a function for a run of blocks gets the run in one call.
    static void CompressBlocks(Word* state, const std::uint8_t* in, std::size_t blocks) {
        if constexpr (requires { Core::CompressBlocks(state, in, blocks); }) {
            Core::CompressBlocks(state, in, blocks);
        } else {
            for (; blocks > 0; --blocks, in += kBlock) Core::Compress(state, in);
        }
    }

    static void AddCount(Context* c, std::size_t length) {
        if constexpr (sizeof(std::size_t) > sizeof(Word)) {
            Word low = static_cast<Word>(length);
            Word high = static_cast<Word>(static_cast<std::uint64_t>(length) >> kWordBits);
            c->count[0] += low;
            c->count[1] += high + (c->count[0] < low ? 1 : 0);
        } else {
            Word add = static_cast<Word>(length);
            c->count[0] += add;
            if (c->count[0] < add) ++c->count[1];
        }
    }

    static void StoreWord(std::uint8_t* p, Word v) {
        if constexpr (sizeof(Word) == 8) {
            Store64Be(p, v);
        } else if constexpr (Core::kBigEndian) {
            Store32Be(p, v);
        } else {
            Store32Le(p, v);
        }
    }
};

}  // namespace cry
