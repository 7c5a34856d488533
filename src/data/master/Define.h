// The game's constants and small tables. What depends on the device or on the settings file is a function.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "data/master/Enums.h"
#include "data/master/Lang.h"
#include "platform/core/DateTime.h"
#include "platform/core/Math.h"

namespace Define {

NAMED_ENUM(Gift, NONE = -1, Clover, FourClover, Ticket, MAX);
NAMED_ENUM(BagItem, NONE = -1, LunchBox, Amulet, Tool_1, Tool_2, MAX);
NAMED_ENUM(DeskItem, NONE = -1, LunchBox_1, LunchBox_2, Amulet_1, Amulet_2, Tool_1, Tool_2, Tool_3, Tool_4,
           MAX);

// Build switches. Each program links its own values, from src/app/.
extern const bool STOP_DEBUGLOG;
extern const char* const BUILD;
extern const float BUILD_NUM;
extern const bool STOP_DEBUG_WINDOW;
extern const bool SHORT_DEBUGLOG;
extern const bool AD_TEST;
extern const bool SHOW_PICTURE_DATE;
extern const bool SHOW_PICTURE_NAME;
extern const bool DEBUG_SERVER;
extern const bool SEND_ANALYTICS;

// The application's version as the number that save files compare: 1.8.9 is 1.89.
float VERSION();

// Files
inline constexpr char OldSaveFileName[] = "GameData.sav";
inline constexpr char SaveFileName[] = "Pondtrail.sav";
inline constexpr char SaveName_Binary_PicDir_SimplePath[] = "/Picture";
inline constexpr char SAVERESOURCES_LANG[] = "content/text/Language";
inline constexpr char SAVERESOURCES_LANG_SimplePath[] = "Language";
std::string SaveName_Serialize();
std::string SaveName_Binary();
std::string SaveName_Binary_PicDir();
extern const std::map<Picture::SaveType, std::string> PicSaveDict;

// Widths in the binary files
inline constexpr int PathStr_ExByte = 10;
inline constexpr int BOOL = 1;
inline constexpr int INT = 4;
inline constexpr int LONG = 8;
inline constexpr int DAYTIME_COUNT = 7;
inline constexpr int STR_SHORT = 20;
inline constexpr int STR_NORMAL = 40;
inline constexpr int STR_LONG = 200;
inline constexpr int EVT_TIMER_FORMAT_EVTVAL = 100;

// Addresses and ids from the settings file. One that is not set is empty, except that the five pages then
// name our own, as in "page:terms".
std::string URL_Review_Android();
inline constexpr auto& URL_Review_iOS = URL_Review_Android;
std::string URL_Tarm_Android();
inline constexpr auto& URL_Tarm_iOS = URL_Tarm_Android;
std::string URL_UserPolicy_Android();
inline constexpr auto& URL_UserPolicy_iOS = URL_UserPolicy_Android;
std::string URL_PrivacyPolicy_Android();
inline constexpr auto& URL_PrivacyPolicy_iOS = URL_PrivacyPolicy_Android;
std::string URL_Faq_Android();
inline constexpr auto& URL_Faq_iOS = URL_Faq_Android;
std::string Mail_SendAddress();
std::string Mail_ClaimAddress();
std::string Mail_TestAddress();
// A path on the host that a key names. It is reached over https, unless the setting spells a scheme out.
std::string AddressOn(std::string_view hostKey, const std::string& path);
std::string SERVER_GETTIME_URL();
inline constexpr auto& SERVER_GETTIME_URL_OLDVERSION = SERVER_GETTIME_URL;
std::string NoticeFolderURL();
std::string RemoteConfigURL();
std::string Pangle_Android_ID();
inline constexpr auto& Pangle_iOS_ID = Pangle_Android_ID;
std::string AdMob_Android_AppID();
inline constexpr auto& AdMob_iOS_AppID = AdMob_Android_AppID;
std::string AdMob_Android_UnitID_Banner();
inline constexpr auto& AdMob_iOS_UnitID_Banner = AdMob_Android_UnitID_Banner;
std::string AdMob_Android_UnitID_Interstitial();
inline constexpr auto& AdMob_iOS_UnitID_Interstitial = AdMob_Android_UnitID_Interstitial;
std::string AdMob_Android_UnitID_RewardedVideo();
inline constexpr auto& AdMob_iOS_UnitID_RewardedVideo = AdMob_Android_UnitID_RewardedVideo;
inline constexpr char AdMob__TEST__Banner[] = "test-banner";
inline constexpr char AdMob__TEST__Interstitial[] = "test-interstitial";
inline constexpr char AdMob__TEST__RewardedVideo[] = "test-rewarded-video";

// Services; times are in seconds
inline constexpr char LOCAL_NOTIFICATION_CHANNEL_ID[] = "pondtrail";
inline constexpr int LOCAL_NOTIFICATION_UNIQUE_ID = 72091216;
inline constexpr int CheckReloadCount = 2;
inline constexpr int IAPListenerCount = 4;
inline constexpr int CallApplicationTime = 7200;
inline constexpr float RemortSetting_SyncWait = 5;
inline constexpr float SERVER_TIMEOUT_SEC = 3;
inline constexpr float AdLoadingTime = 15;
inline constexpr float TimeOutCheckSpan = 30;
inline constexpr float AdReLoadingTime_Interstatial = 30;
inline constexpr float AdReLoadingTime_RewardVideo = 60;
inline constexpr float IsRewardPer = 50;
inline constexpr float PayConfilmWaitTimer = 2;
inline constexpr float TwitterTime = 2;

// Screen
inline constexpr int CANVAS_SIZE_X = 640;
inline constexpr int CANVAS_SIZE_Y = 960;
inline constexpr int CANVAS_SIZE_MAX_X = 768;
inline constexpr int CANVAS_SIZE_MAX_Y = 1138;

// The most elapsed time that one load applies: 30 days.
inline constexpr int TIMESPAN_MAX = 2592000;
extern const DateTime ReleaseDate;

// One number space holds everything that the player can own, and a content package's ids carry its number in
// their hundred-thousands. Within each hundred-thousand, items lie below ItemIDBorder and collectibles from
// it on, as their collection ids raised by ItemIDBorder. The base game's collectibles end at
// CollectionIDBorder: its ids of that kind from there up to Package_SepID give nothing.
inline constexpr int FourLeafCloverID = 1000;
inline constexpr int RadioID = 9000;
inline constexpr int CouponID = -2;
inline constexpr int ItemIDBorder = 10000;
inline constexpr int CollectionIDBorder = 30000;
inline constexpr int Package_SepID = 100000;
inline constexpr int PRIZE_WHITE_ID = 0;

// The package that an id belongs to; 0 for the base game's ids.
constexpr int PackageOf(int id) {
    return id / Package_SepID * Package_SepID;
}
// Whether the id belongs to a content package rather than to the base game.
constexpr bool IsPackageContent(int id) {
    return id >= Package_SepID;
}
// What is left of the id within its package, or within the base game.
constexpr int NumberInPackage(int id) {
    return id % Package_SepID;
}
// Whether the id names a collectible rather than an item.
constexpr bool IsCollectible(int itemId) {
    return NumberInPackage(itemId) >= ItemIDBorder;
}
// A collectible's id past the end of the base game's, which gives nothing.
constexpr bool IsPastTheCollectibles(int itemId) {
    return itemId >= CollectionIDBorder && itemId < Package_SepID;
}
constexpr int CollectionIdOf(int itemId) {
    return itemId - ItemIDBorder;
}
constexpr int ItemIdOfCollection(int collectionId) {
    return collectionId + ItemIDBorder;
}

// Currencies and caps
inline constexpr int StartCloverPoint = 0;
inline constexpr int CloverMax = 999999;
inline constexpr int TicketMax = 999;
inline constexpr int CouponMax = 999;
inline constexpr int HaveItemMax = 99;
inline constexpr int COLLECT_MAX = 100;
inline constexpr int SPECIALTY_MAX = 100;
inline constexpr int ACHIEVE_MAX = 100;
inline constexpr int MAIL_MAX = 100;
inline constexpr int FIRST_COUPON_GET = 10;
inline constexpr float CloverGetTime = 0.4f;
inline constexpr float CloverDestroyTime = 0.6f;

// Trips; the FROG_ times are in seconds, the others in minutes
inline constexpr int BASE_HP = 100;
inline constexpr int REST_TIME = 180;
inline constexpr int TRAVEL_TIME_MIN = 60;
inline constexpr int DetourMax = 3;
inline constexpr int BASE_PICTURE_PER = 70;
inline constexpr int PICTURE_GETMAX = 4;
inline constexpr int SPECIALTY_PER = 60;
inline constexpr int TRAVEL_ITEM_GETMAX = 10;
inline constexpr int FROG_RESTTIME = 21600;
inline constexpr int FROG_RESTTIME_MAX = 43200;
inline constexpr int FROG_STANDBY_WAIT_MIN = 300;
inline constexpr int FROG_DRIFTRETURNTIME = 300;
inline constexpr int FROG_DRIFTRETURNTIME_MAX = 1800;
inline constexpr int BAGITEMS = 4;
inline constexpr int DESKITEMS = 8;
inline constexpr int TutorialShopID = 0;
inline constexpr int TutorialBuyItemID = 0;
inline constexpr int TutorialGoalNodeId = 1;
inline constexpr int TutorialTravelResetID = 3009;
// By the level of the tool.
inline constexpr std::array PICTURE_TOOLS_PLUSPER{0, 15, 30, 50};
// By the number of times that the collectible was missed.
inline constexpr std::array COLLECT_PER{15, 30, 50, 100};

// Friends and their gifts
inline constexpr int FRIEND_VISIT_RNDPER = 10;
inline constexpr int FRIEND_VISIT_RNDSEC = 1800;
inline constexpr int FRIEND_VISIT_COOL = 21600;
inline constexpr int FRIEND_VISIT_ACTCOUNT_MIN = 6;
inline constexpr int FRIEND_VISIT_ACTCOUNT_MAX = 8;
inline constexpr int FRIEND_RNDPOS_MAX = 3;
inline constexpr int FRIEND_GIFTBOUNUS_CLOVER = 20;
inline constexpr int FRIEND_GIFTBOUNUS_TICKET = 1;
inline constexpr int FRIEND_GIFTBOUNUS_TICKET_MAX = 3;
inline constexpr std::array FRIEND_ITEM_DEBUFF{0.6f, 0.75f, 0.9f};
extern const std::map<Gift, int> FRIEND_GIFTPER_NORMAL;
extern const std::map<Gift, int> FRIEND_GIFTPER_RARE;
extern const std::map<Gift, int> FRIEND_GIFTFIX;

// Mail, shop, radio and music
inline constexpr int Leaflet_Per = 100;
inline constexpr int Promo_LeafletHour = 0;
inline constexpr int Promo_LeafletMailID = 2;
inline constexpr int Promo_A_PROMO_to_I_UP_value = 30;
inline constexpr int SHOP_TICKET_PER = 15;
inline constexpr int REQUEST_TICKET_MAX = 3;
inline constexpr int REQUEST_USE_TICKET = 1;
inline constexpr int REQUEST_TIMER_SEC = 43200;
inline constexpr int BGM_FADE_TIME = 1;
inline constexpr int BGM_WAIT_TIME = 1;

// Raffle
inline constexpr int RAFFEL_NEEDTICKETS = 5;
extern const std::map<Prize::Rank, int> PrizeBalls;
extern const std::map<Prize::Rank, Lang::TextDB> PrizeBallName;
extern const std::map<Prize::Rank, int> PrizeClover;

// Album and camera
inline constexpr int ALBUM_SET_PICTURES = 6;
inline constexpr int ALBUM_PAGE_DEFAULT = 10;
inline constexpr int ALBUM_PAGE_MAX = 100;
inline constexpr int ALBUM_ADD_PAGE_NUM = 2;
inline constexpr int ALBUM_ADD_CLOVER = 300;
inline constexpr float ALBUM_SIZE_X = 500;
inline constexpr float ALBUM_SIZE_Y = 350;
inline constexpr float SNAP_SIZE_X = 240;
inline constexpr float SNAP_SIZE_Y = 160;
inline constexpr float SNAP_SCALE_MIN = 1;
inline constexpr float SNAP_SCALE_MAX = 1.5f;
inline constexpr Vec2 PICTURE_NOSET_POS{999, 999};

// What the frog does at home. A pattern lists motion words; the other tables go by a word's number.
inline constexpr int FrogPatternMax = 3;
extern const std::vector<std::vector<std::string>> Frogpattern;
extern const std::map<std::string, int> FrogMotionNum;
extern const std::map<int, std::string> FrogMotionName;
extern const std::map<int, Vec2> FrogMotionPos;
extern const std::map<int, Vec2> FrogHitOffset;
extern const std::map<int, Vec2> FrogHitSize;

// Sounds, by the key that the code plays
extern const std::map<std::string, std::string> BGMDict;
extern const std::map<std::string, std::string> SEDict;

// Clover per product of the store
extern const std::map<std::string, int> PayStrDict;

// The garden and the house in each season
extern const std::map<Remote::Evt, std::string> MainOutBackResource;
extern const std::map<Remote::Evt, std::string> MainInBackResource;

// Analytics names
extern const std::map<CustomEvent::Evt, std::string> CustomEvtStr;
extern const std::map<CustomEvent::EvtVal, std::string> CustomEvtValStr;

}  // namespace Define
