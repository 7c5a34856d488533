// The one component that lives from the first frame to the last. It runs the loading, which applies the time
// that passed since the last one; it changes scenes; and it holds the save record and the managers that every
// scene uses.
//
// The services change the record in memory only: the caller saves afterwards. Pictures are the exception, and
// go to their files at once. Everything class-wide is reset when the master is destroyed.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/NoticeQueue.h"
#include "data/Scenes.h"
#include "data/master/Enums.h"
#include "data/save/SaveDataFormat.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

class AdMobManager;
class AudioManager;
class CompensationServer;
class EventTimerManager;
class LocalEventManager;
class PictureCreator;
class RemoteConfigManager;
class SaveManager;
class ScriptableDataBase;
class TravelSimulator;
class TutorialController;

// The game master's class-wide state, apart so that it can be reset in one place.
struct GameState {
    // Empty until the first loading has read it.
    static inline std::optional<SaveDataFormat> saveData;
    static inline NoticeQueue notices;

    static inline Ref<SaveManager> saveMgr;
    static inline Ref<ScriptableDataBase> sDataBase;
    static inline Ref<EventTimerManager> evtMgr;
    static inline Ref<TravelSimulator> travel;
    static inline Ref<PictureCreator> picture;
    static inline Ref<AudioManager> audioMgr;
    static inline Ref<TutorialController> tutorial;
    static inline Ref<AdMobManager> admobMgr;
    static inline Ref<CompensationServer> cServer;
    static inline Ref<LocalEventManager> remortMgr;
    static inline Ref<RemoteConfigManager> remoteConfig;
    static inline Ref<LocalEventManager>& localEventManager = remortMgr;

    static inline Scenes NowScene = Scenes::InitScene;
    static inline Scenes NextScene = Scenes::NONE;
    static inline Scenes PrevScene = Scenes::MainOut;
    // Where a loading ends.
    static inline Scenes StartScene = Scenes::MainOut;
    static constexpr Scenes DefaultScene = Scenes::MainOut;

    static inline bool nowLoading = false;
    // From 0 to 100.
    static inline float LoadingProgress = 0;

    // Seconds of frame time since the last loading began.
    static inline float GameTimer = 0;
    // The device's clock and the record's lastDateTime, as the last loading found them.
    static inline DateTime deviceTime;
    static inline DateTime loadedLastTime;
    // The device's clock has gone back; no time passes until it has caught up.
    static inline bool timeError = false;
    static inline std::string timeErrorString;

    static inline Vec2 UICanvasSize{640, 960};
    static inline Sprite backImage_MainOut;
    static inline Sprite backImage_MainIn;

protected:
    static void Reset();

    static inline bool create_SuperMaster = false;
    static inline bool isInitLocalNotification = false;
    // The season of the two backgrounds, once they are loaded.
    static inline std::optional<Remote::Evt> setEvt;
};

class SuperGameMaster : public Component, public GameState {
public:
    static void Describe(Description<SuperGameMaster>& d);
    static SuperGameMaster* Get();

    // Loading and scenes.
    void StartInitLoading();
    static void setNextScene(Scenes a);
    static Scenes GetNowScenes() { return NowScene; }
    static void SetStartScene(Scenes setScene) { StartScene = setScene; }
    static void Set_UICanvasSize();
    static Vec2 Get_UICanvasSize() { return UICanvasSize; }
    static void SetEventResource();
    // What a loading does with the seconds that have passed, step by step in this order. The loading shows
    // its progress after each step, and then paints the postcards that came due.
    enum class ElapsedStep { Clover, TimedEvents, Trips };
    static constexpr std::array ElapsedSteps{ElapsedStep::Clover, ElapsedStep::TimedEvents,
                                             ElapsedStep::Trips};
    static void ApplyElapsedStep(ElapsedStep step, int timeSpanSec);
    static Sprite GetBackGroundSprite_MainOut() { return backImage_MainOut; }
    static Sprite GetBackGroundSprite_MainIn() { return backImage_MainIn; }

    // Reads the record unless it is in memory, then the clock. False when there are save files and none can
    // be read.
    static bool LoadData();
    // False when the file could not be written. The player is told, and the game goes on in memory.
    static bool SaveData();

    // The clock. The span is that between the last two loads, at most 30 days.
    static float LastTime_SpanSec();
    static DateTime Get_LoadDeviceTime() { return timeError ? loadedLastTime : deviceTime; }
    static DateTime GetLastDateTime() { return loadedLastTime; }
    static float getGameTimer() { return GameTimer; }
    static bool CanPromoTrip();

    // Currencies. Each takes a signed amount.
    static void getCloverPoint(int num);
    static void GetTicket(int getTicket);
    static void GetCoupon(int getCoupon);
    static void GetRequestCount(int getRequestCount);
    static int CloverPointStock() { return saveData->CloverPoint; }
    static int TicketStock() { return saveData->ticket; }
    static int CouponStock() { return saveData->coupon; }
    static int RequestCountStock() { return saveData->requestCount; }

    // The raffle and the radio.
    static int GetTmpRaffleResult() { return saveData->tmpRaffleResult; }
    static void SetTmpRaffleResult(int val) { saveData->tmpRaffleResult = val; }
    static int GetRequestId() { return saveData->requestId; }
    static int GetRequestTimer() { return saveData->requestTimer; }
    static bool GetRequestAutoPlay() { return saveData->requestAutoPlay; }
    static void SetRequestAutoPlay(bool flag) { saveData->requestAutoPlay = flag; }

    // The frog.
    static void SetFrogState(std::string name, int achieveId);
    static std::string GetFrogName() { return saveData->frogName; }
    static int GetAchieveId() { return saveData->frogAchieveId; }
    static int GetFrogMotion() { return saveData->frogMotion; }
    static void SetFrogMotion(int motionId) { saveData->frogMotion = motionId; }
    static bool GetHome() { return saveData->home; }
    static bool GetDrift() { return saveData->drift; }
    static bool GetStandby() { return saveData->standby; }
    // The frog leaves no sooner than five minutes from now.
    static void SetStandby(bool flag);
    static int GetStandbyWait() { return saveData->standbyWait; }
    static void SetStandbyWait(int setTime) { saveData->standbyWait = setTime; }
    static int GetRestTime() { return saveData->restTime; }
    static void SetRestTime(int setTime) { saveData->restTime = setTime; }
    static void SetLastTravelTime(int setTime) { saveData->lastTravelTime = setTime; }

    // The garden's clover.
    static std::vector<CloverDataFormat> GetCloverList() { return saveData->CloverList; }
    static void SaveCloverList(const std::vector<CloverDataFormat>& cloverList) {
        saveData->CloverList = cloverList;
    }
    static void MathTime_Clover(int addTimer);

    // Items. GetItem also takes a collectible, as its id plus Define::ItemIDBorder.
    static void GetItem(int itemId, int itemStock);
    static bool UseItem(int itemId, int stock);
    static std::vector<ItemListFormat> GetItemList() { return saveData->ItemList; }
    static std::optional<ItemListFormat> Get_ItemListData(int itemId);
    static int FindItemStock(int itemId);
    static bool FindGetItem(int itemId) { return Get_ItemListData(itemId).has_value(); }

    // Collectibles and specialties. A pkgID is a package's base id, as Define::PackageOf gives it; one below
    // Define::Package_SepID means the base game.
    static bool FindCollection(int collectionId);
    static bool FindSpecialty(int itemId);
    static int Count_CollectionFlag(int pkgID);
    static int Count_SpecialtyFlag(int pkgID);
    static int CollectionFailedCount(int collectionId);
    static void Add_CollectionFailedCount(int collectionId);

    // The bag and the desk. A list of the wrong length is refused.
    static std::vector<int> GetBagList() { return saveData->bagList; }
    static std::vector<int> GetDeskList() { return saveData->deskList; }
    static std::vector<int> GetBagList_virtual() { return saveData->bagList_virtual; }
    static std::vector<int> GetDeskList_virtual() { return saveData->deskList_virtual; }
    static void SaveBagList(const std::vector<int>& saveList);
    static void SaveDeskList(const std::vector<int>& saveList);
    static void SaveBagList_virtual(const std::vector<int>& saveList);
    static void SaveDeskList_virtual(const std::vector<int>& saveList);
    static void ResetSave_BagDeskList_virtual();
    static void UseBagItem();
    static void EmptyBagItem();

    // Counters and achievements. `pkg` and `val` matter only to the kinds of flag that are lookups.
    static int get_Flag(Flag::Type flagType, int pkg = -1, int val = -1);
    static void set_Flag(Flag::Type flagType, int value);
    static void set_FlagAdd(Flag::Type flagType, int addValue);
    static std::vector<int> get_FlagList() { return saveData->gameFlags; }
    static bool CheckAchieveFlag(int achiId);
    static void Set_GetAchieve(int achiId);

    // Visits to destinations. The two lists are the record's own entries.
    static void AddCount_GoalList(int goalNodeId);
    static int GetCount_GoalList(int goalNodeId);
    static std::span<GoalListFormat> GetList_GoalList() { return saveData->goalList; }
    static std::span<GoalListFormat> GetList_Pkg_GoalList() { return saveData->pkg_GoalList; }

    // Content packages.
    static std::vector<int> Get_Save_PkgList() { return saveData->pkgList; }
    static std::vector<int> Get_pkg_CollectFlagsList() { return saveData->pkg_CollectFlags_Id; }
    static std::vector<int> Get_pkg_SpecialtyFlagsList() { return saveData->pkg_SpecialtyFlags_Id; }
    static std::vector<int> Get_pkg_AchieveFlagsList() { return saveData->pkg_AchieveFlags_Id; }
    static std::vector<int> Get_lastActPromo() { return saveData->lastActPromo; }
    static void Save_lastActPromo(const std::vector<int>& saveList) { saveData->lastActPromo = saveList; }

    // Gives the mail its number and date, and adds a copy to the mailbox.
    static void CreateMailEvt(MailEventFormat& mailEvt);

    // The album. With `album` false they concern the camera's snapshots, of which none are kept.
    static int Get_AddAlbumPage() { return saveData->addAlbumPage; }
    static void Set_AddAlbumPage(int addCount);
    static int Get_AlbumMax();
    static int GetPictureListCount(bool album);
    // Nothing when neither the picture's file nor its copy can be read; in the list, an empty entry.
    static std::optional<Bytes> GetPictureByte(bool album, int idx);
    static std::vector<Bytes> GetPictureByteList(bool album);
    // False, with the album as it was, for a full album, a wrong index or a failed write.
    [[nodiscard]] static bool SavePictureList(bool album, const Bitmap& tex, DateTime dateTime);
    [[nodiscard]] static bool DeletePictureList(bool album, int idx);
    static bool MovePictureList(int fromIdx, int toIdx);

    // The postcard of an active Picture event, until the player keeps or discards it.
    static Sprite GetTmpPicture(int actId);
    static bool DeleteTmpPicture(int actId);

    // The support id, and the code that players see for it. Given no id above 0, setSupportID makes a new one
    // and saves; so `setSupportID(getSupportID())` is this installation's code. They are defined with the
    // code itself, in services/support/SupportUtil.cpp.
    static int getSupportID() { return saveData->supportID; }
    static std::string setSupportID(int sid);
    static std::string uidToXid(std::string_view uid);
    static std::optional<std::string> xidToUid(std::string_view xid);

    // The claim for a purchase that never arrived. Only one can be pending.
    static bool SetApplicationData(int uid, std::string recceptId, std::vector<int> itemIds,
                                   bool iOS_windowFlag = false);
    static void ResetApplicationData();
    static PayDataFormat GetApplicationData() { return saveData->applicationData; }
    static std::vector<int> GetApplicationItemId() { return saveData->applicationItemId; }
    static bool CheckApplicationListenerActive();
    static bool GetIAPCallBackCntEnable() { return saveData->iapCallBackCnt > 0; }
    static void IAPCallBackCntReset();
    static void IAPCallBackCntUse();

    // The tutorial.
    static Tutorial::Step GetTutorialStep() { return saveData->tutorialStep; }
    static void SetTutorialStep(Tutorial::Step step) { saveData->tutorialStep = step; }
    static bool GetFirstFlag(Tutorial::Flag flagIndex);
    static void SetFirstFlag(Tutorial::Flag flagIndex);

    // The notification of the frog's return. What it says and when is the trip planner's, and these are
    // defined beside it, in travel/ReturnNotification.cpp.
    static bool GetNoticeFlag() { return saveData->NoticeFlag; }
    static void SetNoticeFlag(bool flag) { saveData->NoticeFlag = flag; }
    static void InitLocalNotification();
    static void SendLocalNotification(int timeSec, int unique_id);
    static void CancelLocalNotification(int unique_id);
    // Does nothing: the return is the only thing that is announced.
    static void SetNotification(const std::string& title, const std::string& message, int delayTime,
                                int badgeNumber);
    static void iOS_AgreeNotifications();
    static bool Android_CheckDoze();
    static int Android_CheckApiLevel();

    // The debug canvas.
    Template SuperCanvas;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnOverlay() override;
    void OnDestroy() override;

private:
    void FindManagers();
    Routine initLoading();
    static void init();
    static Routine AttRoutine();
    static Routine OfferNewGame();
    static Routine ApplyElapsedTime(int timeSpanSec);
    static void final();
    static void CheckClock();

    // False for a second master, which a scene brought along and which destroys itself.
    bool inCharge = false;
    Job loading;
    Ref<SceneObject> UIRectPanel;
    Ref<SceneObject> Version;
    Ref<SceneObject> LoadingSlider;
};
