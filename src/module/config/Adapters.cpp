// Every adapter, for the walk test and the fuzz target; the adapters themselves live in the files
// of their subjects.
#include "Adapters.h"

std::span<const Adapter* const> Adapters() {
    static const Adapter* const all[] = {
        &kConvertCfg4123ViaCmd106,    &kConvertCfg4178ViaCmd120,    &kConvertCfg4192ViaCmd140,
        &kConvertCfg4193ViaCmd126,    &kConvertCfg4180ViaCmd250,    &kConvertCfg4208ViaCmd274,
        &kConvertCfg4120ViaCmd124,    &kConvertCfg4198ViaCmd230,    &kConvertCfg4197ViaCmd112,
        &kConvertCfg4224ViaCmd1000,   &kConvertAlarmInCfgViaCmd114, &kConvertCfg4187ViaCmd116,
        &kConvertCfg4189ViaCmd122,    &kConvertCfg4191ViaCmd130,    &kConvertCfg4200ViaCmd110,
        &kConvertCfg4176ViaCmd108,    &kConvertCfg20500ViaCmd1002,  &kConvertCfg20509ViaCmd2019,
        &kConvertCfg4219ViaCmd100,    &kConvertCfg4225ViaCmd1112,   &kConvertCfg20510ViaCmd2021,
        &kConvertCfg4264ViaCmd1050,   &kConvertCfg4265ViaCmd1052,   &kConvertCfg4263ViaCmd1024,
        &kConvertCfg4216ViaCmd1048,   &kConvertCfg4221ViaCmd1060,   &kConvertCfg4111ViaCmd104,
        &kConvertCfg4175ViaCmd104,    &kConvertCfg4175ViaCmd200,    &kConvertCfg4174ViaCmd102,
        &kConvertFrameFormatV30ToOld, &kConvertFrameFormatToAtmV30, &kConvertUserCfgViaCmd124,
        &kConvertUserCfgExViaCmd1006, &kConvertUserCfgViaCmd202,    &kConvertCfg6192ViaCmd1056,
        &kConvertCfg4262ViaCmd1002,   &kConvertCfg4266ViaCmd2010};
    return all;
}

std::span<const PairAdapter* const> PairAdapters() {
    static const PairAdapter* const all[] = {&kConvertEventCompCfgViaCmd204And132,
                                             &kConvertEventCompCfgViaCmd106And132};
    return all;
}
