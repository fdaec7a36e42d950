// Teardown of sessions stopped from their own callbacks.
//
// Such a stop returns at once with the session silenced; when the callback returns, the teardown
// (stop the session's threads, wait for its references, free it) runs on a thread of its own, so
// that no thread ever joins itself. The final clean-up waits for every pending teardown.
#pragma once

// Runs teardown(context) on a new thread. When no thread can be started the session is left
// silenced and its slot closed rather than joining the calling thread.
void RunTeardownElsewhere(void (*teardown)(void*), void* context);
// Waits until every teardown handed out so far has finished.
void WaitForDeferredTeardowns();
