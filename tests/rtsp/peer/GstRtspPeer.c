/* A loopback RTSP device for the stream client's tests, on the stock RTSP server library.
 *
 *   GstRtspPeer PORT MODE
 *
 * MODE is "open", "basic" or "digest" (user admin, password secret12). The mount /audio serves a
 * live A-law test tone. The device quits when its standard input closes. */
#include <gst/gst.h>
#include <gst/rtsp-server/rtsp-server.h>

#include <stdio.h>
#include <string.h>

static gboolean OnInput(GIOChannel* channel, GIOCondition condition, gpointer loop) {
    gchar buffer[64];
    gsize got = 0;
    (void)condition;
    if (g_io_channel_read_chars(channel, buffer, sizeof buffer, &got, NULL) != G_IO_STATUS_NORMAL || got == 0) {
        g_main_loop_quit((GMainLoop*)loop);
        return FALSE;
    }
    return TRUE;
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

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: GstRtspPeer PORT open|basic|digest\n");
        return 2;
    }
    gst_init(&argc, &argv);
    GMainLoop* loop = g_main_loop_new(NULL, FALSE);
    GstRTSPServer* server = gst_rtsp_server_new();
    gst_rtsp_server_set_address(server, "127.0.0.1");
    gst_rtsp_server_set_service(server, argv[1]);

    GstRTSPMediaFactory* factory = gst_rtsp_media_factory_new();
    gst_rtsp_media_factory_set_launch(factory,
        "( audiotestsrc is-live=true samplesperbuffer=160 ! audio/x-raw,rate=8000,channels=1 ! alawenc ! "
        "rtppcmapay name=pay0 pt=8 )");
    gst_rtsp_media_factory_set_shared(factory, FALSE);
    if (strcmp(argv[2], "open") != 0) AddAuth(server, factory, argv[2]);
    GstRTSPMountPoints* mounts = gst_rtsp_server_get_mount_points(server);
    gst_rtsp_mount_points_add_factory(mounts, "/audio", factory);
    g_object_unref(mounts);

    if (gst_rtsp_server_attach(server, NULL) == 0) {
        fprintf(stderr, "GstRtspPeer: cannot listen on %s\n", argv[1]);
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
