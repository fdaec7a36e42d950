/* A loopback RTSP device for the stream client's tests, on the stock RTSP server library.
 *
 *   GstRtspPeer PORTFILE MODE
 *
 * It listens on 127.0.0.1 on a port the system chooses and, once it listens, writes that port
 * as a decimal line to PORTFILE (whole, through a rename), so that no other program can take the
 * port between its choice and the listen.
 * MODE is "open", "basic" or "digest" (user admin, password secret12). The mount /audio serves a
 * live A-law test tone. The mount /video serves live raw test pictures and adds the maker's
 * media-header line to its description: "a=Media_header:MEDIAINFO=" and 80 hexadecimal digits
 * of the bytes 0x30 + 5 i (i = 0..39), lower case, then ";". Like the maker's devices, it takes
 * a play range from 0 to 0 as "live, from now on"; the stock server would play that empty range,
 * that is nothing. The device quits when its standard input closes. */
#include <gst/gst.h>
#include <gst/rtsp-server/rtsp-server.h>

#include <stdio.h>
#include <string.h>

static gboolean OnInput(GIOChannel* channel, GIOCondition condition, gpointer loop) {
    gchar buffer[64];
    gsize got = 0;
    (void)condition;
    if (g_io_channel_read_chars(channel, buffer, sizeof buffer, &got, NULL) != G_IO_STATUS_NORMAL ||
        got == 0) {
        g_main_loop_quit((GMainLoop*)loop);
        return FALSE;
    }
    return TRUE;
}

/* A media whose description carries the media-header attribute on its video stream. */
typedef struct {
    GstRTSPMedia parent;
} HeaderMedia;
typedef struct {
    GstRTSPMediaClass parent;
} HeaderMediaClass;
G_DEFINE_TYPE(HeaderMedia, header_media, GST_TYPE_RTSP_MEDIA)

static gboolean HeaderSetupSdp(GstRTSPMedia* media, GstSDPMessage* sdp, GstSDPInfo* info) {
    if (!GST_RTSP_MEDIA_CLASS(header_media_parent_class)->setup_sdp(media, sdp, info)) return FALSE;
    char value[10 + 80 + 2] = "MEDIAINFO=";
    static const char digits[] = "0123456789abcdef";
    for (int i = 0; i < 40; ++i) {
        unsigned byte = 0x30u + 5u * (unsigned)i;
        value[10 + 2 * i] = digits[byte >> 4];
        value[11 + 2 * i] = digits[byte & 15];
    }
    value[90] = ';';
    value[91] = '\0';
    for (guint m = 0; m < gst_sdp_message_medias_len(sdp); ++m) {
        GstSDPMedia* stream = (GstSDPMedia*)gst_sdp_message_get_media(sdp, m);
        if (strcmp(gst_sdp_media_get_media(stream), "video") == 0)
            gst_sdp_media_add_attribute(stream, "Media_header", value);
    }
    return TRUE;
}

static void header_media_class_init(HeaderMediaClass* klass) {
    GST_RTSP_MEDIA_CLASS(klass)->setup_sdp = HeaderSetupSdp;
}
static void header_media_init(HeaderMedia* media) {
    (void)media;
}

/* A play range of npt 0-0 is dropped from the request, so the live stream plays from now on. */
static GstRTSPStatusCode OnPrePlay(GstRTSPClient* client, GstRTSPContext* ctx, gpointer unused) {
    gchar* text = NULL;
    GstRTSPTimeRange* range = NULL;
    (void)client;
    (void)unused;
    if (gst_rtsp_message_get_header(ctx->request, GST_RTSP_HDR_RANGE, &text, 0) == GST_RTSP_OK &&
        gst_rtsp_range_parse(text, &range) == GST_RTSP_OK) {
        if (range->unit == GST_RTSP_RANGE_NPT && range->min.type == GST_RTSP_TIME_SECONDS &&
            range->min.seconds == 0.0 && range->max.type == GST_RTSP_TIME_SECONDS &&
            range->max.seconds == 0.0)
            gst_rtsp_message_remove_header(ctx->request, GST_RTSP_HDR_RANGE, -1);
        gst_rtsp_range_free(range);
    }
    return GST_RTSP_STS_OK;
}

static void OnClient(GstRTSPServer* server, GstRTSPClient* client, gpointer unused) {
    (void)server;
    (void)unused;
    g_signal_connect(client, "pre-play-request", G_CALLBACK(OnPrePlay), NULL);
}

static void AddAuth(GstRTSPServer* server, GstRTSPMediaFactory* factory, const char* mode) {
    GstRTSPAuth* auth = gst_rtsp_auth_new();
    GstRTSPToken* token = gst_rtsp_token_new(GST_RTSP_TOKEN_MEDIA_FACTORY_ROLE, G_TYPE_STRING, "user", NULL);
    if (strcmp(mode, "basic") == 0) {
        gchar* basic = gst_rtsp_auth_make_basic("admin", "secret12");
        gst_rtsp_auth_add_basic(auth, basic, token);
        g_free(basic);
        gst_rtsp_auth_set_supported_methods(auth, GST_RTSP_AUTH_BASIC);
    } else {
        gst_rtsp_auth_add_digest(auth, "admin", "secret12", token);
        gst_rtsp_auth_set_supported_methods(auth, GST_RTSP_AUTH_DIGEST);
    }
    gst_rtsp_token_unref(token);
    gst_rtsp_media_factory_add_role(factory, "user", GST_RTSP_PERM_MEDIA_FACTORY_ACCESS, G_TYPE_BOOLEAN, TRUE,
                                    GST_RTSP_PERM_MEDIA_FACTORY_CONSTRUCT, G_TYPE_BOOLEAN, TRUE, NULL);
    gst_rtsp_server_set_auth(server, auth);
    g_object_unref(auth);
}

/* Writes the port to path through a file beside it; 1 on success. */
static int WritePort(const char* path, int port) {
    char partial[4096];
    if (snprintf(partial, sizeof partial, "%s.partial", path) >= (int)sizeof partial) return 0;
    FILE* file = fopen(partial, "w");
    if (!file) return 0;
    int written = fprintf(file, "%d\n", port) > 0;
    written = fclose(file) == 0 && written;
    return written && rename(partial, path) == 0;
}

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: GstRtspPeer PORTFILE open|basic|digest\n");
        return 2;
    }
    gst_init(&argc, &argv);
    GMainLoop* loop = g_main_loop_new(NULL, FALSE);
    GstRTSPServer* server = gst_rtsp_server_new();
    gst_rtsp_server_set_address(server, "127.0.0.1");
    gst_rtsp_server_set_service(server, "0");

    GstRTSPMediaFactory* factory = gst_rtsp_media_factory_new();
    gst_rtsp_media_factory_set_launch(
        factory,
        "( audiotestsrc is-live=true samplesperbuffer=160 ! audio/x-raw,rate=8000,channels=1 ! alawenc ! "
        "rtppcmapay name=pay0 pt=8 )");
    gst_rtsp_media_factory_set_shared(factory, FALSE);
    if (strcmp(argv[2], "open") != 0) AddAuth(server, factory, argv[2]);
    g_signal_connect(server, "client-connected", G_CALLBACK(OnClient), NULL);
    GstRTSPMountPoints* mounts = gst_rtsp_server_get_mount_points(server);
    gst_rtsp_mount_points_add_factory(mounts, "/audio", factory);
    GstRTSPMediaFactory* video = gst_rtsp_media_factory_new();
    gst_rtsp_media_factory_set_launch(
        video,
        "( videotestsrc is-live=true ! video/x-raw,format=RGB,width=16,height=16,framerate=25/1 ! "
        "rtpvrawpay name=pay0 pt=96 )");
    gst_rtsp_media_factory_set_shared(video, FALSE);
    gst_rtsp_media_factory_set_media_gtype(video, header_media_get_type());
    if (strcmp(argv[2], "open") != 0) AddAuth(server, video, argv[2]);
    gst_rtsp_mount_points_add_factory(mounts, "/video", video);
    g_object_unref(mounts);

    if (gst_rtsp_server_attach(server, NULL) == 0) {
        fprintf(stderr, "GstRtspPeer: cannot listen\n");
        return 1;
    }
    if (!WritePort(argv[1], gst_rtsp_server_get_bound_port(server))) {
        fprintf(stderr, "GstRtspPeer: cannot write the port to %s\n", argv[1]);
        return 1;
    }
    GIOChannel* input = g_io_channel_unix_new(0);
    g_io_add_watch(input, G_IO_IN | G_IO_HUP | G_IO_ERR, OnInput, loop);
    g_main_loop_run(loop);
    g_io_channel_unref(input);
    g_object_unref(server);
    g_main_loop_unref(loop);
    return 0;
}
