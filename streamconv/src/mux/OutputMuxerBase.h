// What the multiplexers with output callbacks share: the state word and the three callback
// forms, each of which replaces the others.
#pragma once

#include "common/RemuxerCodes.h"
#include "mux/MuxerOutput.h"
#include "session/RemuxerMuxer.h"

namespace streamconv {

class OutputMuxerBase : public RemuxerMuxer {
public:
    std::uint32_t SetState(std::uint32_t state) override {
        m_state = state;
        return kOk;
    }
    std::uint32_t SetOutputCallBack(RemuxerOutputCallBack callback, void* user) override {
        m_output.SetOutputCallBack(callback, user);
        return kOk;
    }
    std::uint32_t SetRecordCallBack(RemuxerOutputCallBack callback, void* user) override {
        m_output.SetRecordCallBack(callback, user);
        return kOk;
    }
    std::uint32_t SetFrameCallBack(RemuxerFrameCallBack callback, void* user) override {
        m_output.SetFrameCallBack(callback, user);
        return kOk;
    }

protected:
    MuxerOutput m_output;
    std::uint32_t m_state = kStateStopped;
};

}  // namespace streamconv
