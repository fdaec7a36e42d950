// Set-up and teardown of the runtime's module tables, run by the first ZRT_Init and the last
// ZRT_Fini under the runtime's init lock. Each Start returns 0 or -1; each Stop undoes its Start.
#pragma once

int ZrtSocketLayerStart();
void ZrtSocketLayerStop();

int ZrtMsgQueueTableStart();
void ZrtMsgQueueTableStop();

int ZrtThreadPoolTableStart();
void ZrtThreadPoolTableStop();

int ZrtAsyncIoStart();
void ZrtAsyncIoStop();

// Binds the adapter-list library; a missing library or entry point is not a failure.
void ZrtIpHelperLoad();
void ZrtIpHelperUnload();
