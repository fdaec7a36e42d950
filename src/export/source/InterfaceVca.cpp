// The single-purpose exports of video-content analysis and PTZ positions: one device command
// each, with its own request and reply.
#include <ExportGuard.h>
#include <VcaPtz.h>
#include <zentnetsdk/ZentNetSDKVcaConfig.h>

using namespace vcaptz;

BOOL ZENT_CALL DUZ_AZU_GetVCAVersion(LONG lUserID, LONG lChannel, DUZ_AZU_VCA_VERSION* lpVersion) {
    return ExportOneShot(kGetVcaVersion, lUserID, ChannelWord(lChannel), lpVersion);
}

BOOL ZENT_CALL DUZ_AZU_GetVCADrawMode(LONG lUserID, LONG lChannel, DUZ_AZU_VCA_DRAW_MODE* lpDrawMode) {
    return ExportOneShot(kGetDrawMode, lUserID, ChannelWord(lChannel), lpDrawMode);
}

BOOL ZENT_CALL DUZ_AZU_SetVCADrawMode(LONG lUserID, LONG lChannel, DUZ_AZU_VCA_DRAW_MODE* lpDrawMode) {
    return ExportOneShot(kSetDrawMode, lUserID, ChannelWord(lChannel), lpDrawMode);
}

BOOL ZENT_CALL DUZ_AZU_GetTrackMode(LONG lUserID, LONG lChannel, DUZ_AZU_VCA_TRACK_MODE* lpTrackMode) {
    return ExportOneShot(kGetTrackMode, lUserID, ChannelWord(lChannel), lpTrackMode);
}

BOOL ZENT_CALL DUZ_AZU_SetTrackMode(LONG lUserID, LONG lChannel, DUZ_AZU_VCA_TRACK_MODE* lpTrackMode) {
    return ExportOneShot(kSetTrackMode, lUserID, ChannelWord(lChannel), lpTrackMode);
}

BOOL ZENT_CALL DUZ_AZU_GetPtzPosition(LONG lUserID, LONG lChannel, LONG lPositionIndex,
                                      DUZ_AZU_VCA_PTZ_POSITION* lpPtzPosition) {
    return ExportUserBool(lUserID, [&](const UserView& user) {
        return GetPtzPosition(user, lChannel, lPositionIndex, lpPtzPosition);
    });
}

BOOL ZENT_CALL DUZ_AZU_SetPtzPosition(LONG lUserID, LONG lChannel, LONG lPositionIndex,
                                      DUZ_AZU_VCA_PTZ_POSITION* lpPtzPosition) {
    return ExportUserBool(lUserID, [&](const UserView& user) {
        return SetPtzPosition(user, lChannel, lPositionIndex, lpPtzPosition);
    });
}

BOOL ZENT_CALL DUZ_AZU_GetPatrolTrack(LONG lUserID, LONG lChannel, LONG lPatrolIndex,
                                      DUZ_AZU_PATROL_TRACK* lpPatrolTrack) {
    return ExportUserBool(lUserID, [&](const UserView& user) {
        return GetPatrolTrack(user, lChannel, lPatrolIndex, lpPatrolTrack);
    });
}

BOOL ZENT_CALL DUZ_AZU_SetPatrolTrack(LONG lUserID, LONG lChannel, LONG lPatrolIndex,
                                      DUZ_AZU_PATROL_TRACK* lpPatrolTrack) {
    return ExportUserBool(lUserID, [&](const UserView& user) {
        return SetPatrolTrack(user, lChannel, lPatrolIndex, lpPatrolTrack);
    });
}

BOOL ZENT_CALL DUZ_AZU_GetPositionLimitAngle(LONG lUserID, LONG lChannel, LONG lPositionIndex,
                                             DUZ_AZU_PTZ_LIMIT_ANGLE* lpLimitAngle) {
    return ExportOneShot(kGetPositionLimitAngle, lUserID, ChannelWord(lChannel),
                         {ChannelWord(lPositionIndex)}, lpLimitAngle);
}

BOOL ZENT_CALL DUZ_AZU_SetPositionLimitAngle(LONG lUserID, LONG lChannel, LONG lPositionIndex,
                                             DUZ_AZU_PTZ_LIMIT_ANGLE* lpLimitAngle) {
    return ExportOneShot(kSetPositionLimitAngle, lUserID, ChannelWord(lChannel),
                         {ChannelWord(lPositionIndex)}, lpLimitAngle);
}

BOOL ZENT_CALL DUZ_AZU_GetPatrolLimitAngle(LONG lUserID, LONG lChannel, LONG lPatrolIndex,
                                           DUZ_AZU_PTZ_LIMIT_ANGLE* lpLimitAngle) {
    return ExportOneShot(kGetPatrolLimitAngle, lUserID, ChannelWord(lChannel), {ChannelWord(lPatrolIndex)},
                         lpLimitAngle);
}

BOOL ZENT_CALL DUZ_AZU_SetPatrolLimitAngle(LONG lUserID, LONG lChannel, LONG lPatrolIndex,
                                           DUZ_AZU_PTZ_LIMIT_ANGLE* lpLimitAngle) {
    return ExportOneShot(kSetPatrolLimitAngle, lUserID, ChannelWord(lChannel),
                         {PatrolIndexWord(ChannelWord(lPatrolIndex))}, lpLimitAngle);
}

BOOL ZENT_CALL DUZ_AZU_GetPositionRule(LONG lUserID, LONG lChannel, LONG lPositionIndex,
                                       DUZ_AZU_VCA_POSITION_RULE* lpPositionRule) {
    return ExportOneShot(kGetPositionRule, lUserID, ChannelWord(lChannel), {ChannelWord(lPositionIndex)},
                         lpPositionRule);
}

BOOL ZENT_CALL DUZ_AZU_SetPositionRule(LONG lUserID, LONG lChannel, LONG lPositionIndex,
                                       DUZ_AZU_VCA_POSITION_RULE* lpPositionRule) {
    return ExportOneShot(kSetPositionRule, lUserID, ChannelWord(lChannel), {ChannelWord(lPositionIndex)},
                         lpPositionRule);
}

BOOL ZENT_CALL DUZ_AZU_GetPositionRule_V41(LONG lUserID, LONG lChannel, LONG lPositionIndex,
                                           DUZ_AZU_VCA_POSITION_RULE_V41* lpPositionRule) {
    return ExportUserBool(lUserID, [&](const UserView& user) {
        return GetPositionRuleV41(user, ChannelWord(lChannel), ChannelWord(lPositionIndex), lpPositionRule);
    });
}

BOOL ZENT_CALL DUZ_AZU_SetPositionRule_V41(LONG lUserID, LONG lChannel, LONG lPositionIndex,
                                           DUZ_AZU_VCA_POSITION_RULE_V41* lpPositionRule) {
    return ExportUserBool(lUserID, [&](const UserView& user) {
        return SetPositionRuleV41(user, ChannelWord(lChannel), ChannelWord(lPositionIndex), lpPositionRule);
    });
}

BOOL ZENT_CALL DUZ_AZU_GetTextInCFG(LONG lUserID, const void* lpCondition, DUZ_AZU_TEXTIN_CFG* lpOut) {
    return ExportUserBool(lUserID, [&](const UserView& user) { return GetTextIn(user, lpCondition, lpOut); });
}

BOOL ZENT_CALL DUZ_AZU_SetTextInCFG(LONG lUserID, const void* lpCondition, DUZ_AZU_TEXTIN_CFG* lpIn) {
    return ExportUserBool(lUserID, [&](const UserView& user) { return SetTextIn(user, lpCondition, lpIn); });
}
