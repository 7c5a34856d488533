/*
 * Supplies what the header only declares: functions for values that depend on the device or the
 * settings, and the lookup tables. The functions ask Settings or Application anew at each call and
 * keep no copy here. The tables are built during static initialization, so an initializer in
 * another source file must not read them. The frog's tables form a chain: a word from Frogpattern
 * gives a number through FrogMotionNum, and that number is the key to the motion's animation,
 * position and hit area.
 */
#include "data/master/Define.h"

#include "foundation/util/Version.h"
#include "platform/device/Application.h"
#include "platform/device/Settings.h"

namespace Define {
namespace {

std::string Setting(std::string_view key, std::string fallback = {}) {
    return Settings::Get().Value(key, std::move(fallback));
}

}  // namespace

std::string AddressOn(std::string_view hostKey, const std::string& path) {
    const std::string host = Setting(hostKey);
    // Without this check an unset host would yield a scheme and a path with nothing between them,
    // which a caller could not tell from a real address by testing for empty.
    if (host.empty()) return {};
    return (host.find("://") == std::string::npos ? "https://" + host : host) + path;
}

float VERSION() {
    return LocalApplication::Util::VersionStringToFloat();
}

// The old and the new save have different file names, so both can lie in the data folder without
// one overwriting the other.
std::string SaveName_Serialize() {
    return Application::Get().DataFolder() + "/" + OldSaveFileName;
}

std::string SaveName_Binary() {
    return Application::Get().DataFolder() + "/" + SaveFileName;
}

std::string SaveName_Binary_PicDir() {
    // The constant brings its own leading slash, unlike the two file names above, so none is added
    // here.
    return Application::Get().DataFolder() + SaveName_Binary_PicDir_SimplePath;
}

std::string SERVER_GETTIME_URL() {
    return AddressOn("hosts.time", "/get_time.php");
}

std::string NoticeFolderURL() {
    return AddressOn("hosts.notice", "/icon/");
}

std::string URL_Review_Android() {
    return Setting("pages.review", "page:review");
}

std::string URL_Tarm_Android() {
    return Setting("pages.terms", "page:terms");
}

std::string URL_UserPolicy_Android() {
    return Setting("pages.legal", "page:legal");
}

std::string URL_PrivacyPolicy_Android() {
    return Setting("pages.privacy", "page:privacy");
}

std::string URL_Faq_Android() {
    return Setting("pages.faq", "page:faq");
}

std::string Mail_SendAddress() {
    return Setting("mail.support");
}

std::string Mail_ClaimAddress() {
    // The claims address falls back to the support address, so the result is empty only if neither
    // setting gives one.
    return Setting("mail.claims", Mail_SendAddress());
}

std::string Mail_TestAddress() {
    return Setting("mail.test", "tester@example.org");
}

std::string RemoteConfigURL() {
    return Setting("remoteConfig");
}

std::string Pangle_Android_ID() {
    return Setting("ads.secondApp");
}

std::string AdMob_Android_AppID() {
    return Setting("ads.app");
}

std::string AdMob_Android_UnitID_Banner() {
    return Setting("ads.banner");
}

std::string AdMob_Android_UnitID_Interstitial() {
    return Setting("ads.interstitial");
}

std::string AdMob_Android_UnitID_RewardedVideo() {
    return Setting("ads.rewardedVideo");
}

// The leading slashes let these follow SaveName_Binary_PicDir, whose result ends without one. The
// index entry is a whole file name, while the other two are beginnings that still need an ending.
const std::map<Picture::SaveType, std::string> PicSaveDict{{Picture::SaveType::INDEX, "/index.sav"},
                                                           {Picture::SaveType::Album, "/album_"},
                                                           {Picture::SaveType::Temp, "/tmp_"}};

const DateTime ReleaseDate(2017, 11, 24);

// MAX holds the total of the other entries, here 80 + 18 + 2 = 100. Whoever changes a weight has
// to keep the total in step, and the same goes for the rare table below.
const std::map<Gift, int> FRIEND_GIFTPER_NORMAL{
    {Gift::Clover, 80}, {Gift::FourClover, 18}, {Gift::Ticket, 2}, {Gift::MAX, 100}};

const std::map<Gift, int> FRIEND_GIFTPER_RARE{
    {Gift::Clover, 20}, {Gift::FourClover, 50}, {Gift::Ticket, 30}, {Gift::MAX, 100}};

const std::map<Gift, int> FRIEND_GIFTFIX{{Gift::Clover, 0}, {Gift::FourClover, 1}, {Gift::Ticket, 1}};

// RankMax is the total again: 60 + 27 + 9 + 3 + 1 = 100 balls.
const std::map<Prize::Rank, int> PrizeBalls{{Prize::Rank::White, 60}, {Prize::Rank::Blue, 27},
                                            {Prize::Rank::Green, 9},  {Prize::Rank::Red, 3},
                                            {Prize::Rank::Gold, 1},   {Prize::Rank::RankMax, 100}};

// There is no entry for NONE or RankMax, so looking either up with at() throws.
const std::map<Prize::Rank, Lang::TextDB> PrizeBallName{{Prize::Rank::White, Lang::TextDB::Ball_White},
                                                        {Prize::Rank::Blue, Lang::TextDB::Ball_Blue},
                                                        {Prize::Rank::Green, Lang::TextDB::Ball_Green},
                                                        {Prize::Rank::Red, Lang::TextDB::Ball_Red},
                                                        {Prize::Rank::Gold, Lang::TextDB::Ball_Gold}};

// Weighted by the ball counts in PrizeBalls, these come to 4360 clover for 100 balls, or 43.6 a
// ball, which is the figure to watch when either table changes.
const std::map<Prize::Rank, int> PrizeClover{{Prize::Rank::White, 10},
                                             {Prize::Rank::Blue, 30},
                                             {Prize::Rank::Green, 100},
                                             {Prize::Rank::Red, 350},
                                             {Prize::Rank::Gold, 1000}};

// The number of rows matches FrogPatternMax, and each row has 13 words. Every word must be a key
// of FrogMotionNum, or it leads to no motion.
const std::vector<std::vector<std::string>> Frogpattern{
    {"eat", "eat", "eat", "eat", "doku", "doku", "doku", "doku", "doku_s", "doku_s", "make", "make", "make"},
    {"eat", "eat", "doku", "doku", "doku", "doku", "doku_s", "doku_s", "write", "write", "write", "write",
     "write"},
    {"write", "write", "write", "write", "eat", "eat", "make", "make", "make", "make", "write", "write",
     "write"},
};

// A new word needs a number of its own here and an entry under that number in each of the four
// tables that follow.
const std::map<std::string, int> FrogMotionNum{
    {"doku", 0}, {"doku_s", 1}, {"write", 2}, {"make", 3}, {"eat", 4}};

const std::map<int, std::string> FrogMotionName{{0, "AniAnimation/MainIn/dokusyo_ie"},
                                                {1, "AniAnimation/MainIn/inemuri_ie"},
                                                {2, "AniAnimation/MainIn/hikki_ie"},
                                                {3, "AniAnimation/MainIn/sagyou_ie"},
                                                {4, "AniAnimation/MainIn/syokuzi_ie"}};

// Motions 0 and 1 share one spot, and so do 3 and 4, so a change within either pair leaves the
// frog where it is.
const std::map<int, Vec2> FrogMotionPos{{0, {0.78f, 3.12f}},
                                        {1, {0.78f, 3.12f}},
                                        {2, {-0.97f, 2.89f}},
                                        {3, {2.03f, -1.82f}},
                                        {4, {2.03f, -1.82f}}};

// Motions 3 and 4 differ here although they share a position, so the hit area has to follow the
// motion and not just the place.
const std::map<int, Vec2> FrogHitOffset{
    {0, {0.0f, 0.35f}}, {1, {0.0f, 0.35f}}, {2, {0.05f, 0.35f}}, {3, {-0.1f, 0.3f}}, {4, {-0.25f, 0.3f}}};

const std::map<int, Vec2> FrogHitSize{
    {0, {1.05f, 1.15f}}, {1, {1.05f, 1.15f}}, {2, {1.2f, 1.0f}}, {3, {1.1f, 1.2f}}, {4, {1.3f, 1.2f}}};

const std::map<std::string, std::string> BGMDict{
    {"BGM_Default", "bgm01"}, {"BGM_Snow", "bgm03"}, {"BGM_Summer", "bgm05"}};

const std::map<std::string, std::string> SEDict{
    {"SE_Enter", "se01"},  {"SE_Cancel", "se02"},  {"SE_Cursor", "se03"},       {"SE_Popup", "se04"},
    {"SE_Move", "se05"},   {"SE_Clover", "se06"},  {"SE_PageNext", "se07"},     {"SE_Buy", "se08"},
    {"SE_Camera", "se09"}, {"SE_Raffle", "se10"},  {"SE_RaffleResult", "se11"}, {"SE_Frog", "se12"},
    {"SE_Knock", "se13"},  {"SE_Sparrow", "se14"}, {"SE_Grassy", "se15"}};

const std::map<std::string, int> PayStrDict{
    {"CLOVER_ADD_1", 400}, {"CLOVER_ADD_2", 1000}, {"CLOVER_ADD_3", 1800}, {"CLOVER_ADD_4", 2800}};

// Summer keeps the ordinary garden picture; of the two backgrounds, only the house has one of its
// own for that season.
const std::map<Remote::Evt, std::string> MainOutBackResource{{Remote::Evt::NONE, "Back/haikei_niwa"},
                                                             {Remote::Evt::SNOW, "Back/haikei_winter_niwa"},
                                                             {Remote::Evt::SUMMER, "Back/haikei_niwa"}};

const std::map<Remote::Evt, std::string> MainInBackResource{{Remote::Evt::NONE, "Back/haikei_ie"},
                                                            {Remote::Evt::SNOW, "Back/haikei_ie_winter"},
                                                            {Remote::Evt::SUMMER, "Back/haikei_ie_summer"}};

const std::map<CustomEvent::Evt, std::string> CustomEvtStr{{CustomEvent::Evt::Base, "基本情報"},
                                                           {CustomEvent::Evt::Event, "イベント"},
                                                           {CustomEvent::Evt::EventExchange, "イベント交換"}};

const std::map<CustomEvent::EvtVal, std::string> CustomEvtValStr{
    {CustomEvent::EvtVal::Base_Clover, "クローバー"},
    {CustomEvent::EvtVal::Base_Coupon, "福引券"},
    {CustomEvent::EvtVal::Base_Ticket, "引換券"},
    {CustomEvent::EvtVal::Event_Enter, "遷移数"}};

}  // namespace Define
