// The save record: everything the game remembers, apart from its pictures. The one live record is
// SuperGameMaster::saveData. Its byte layout is in RecordFields.h.
//
// Spans of time count from the last load. An id or an index read from here came from a file: check it before
// use.
#pragma once

#include <string>
#include <vector>

#include "data/Tutorial.h"
#include "data/save/EventTimerFormat.h"
#include "data/save/MailEventFormat.h"
#include "data/save/SubRecords.h"
#include "platform/core/Bytes.h"

struct SaveDataFormat {
    SaveDataFormat() = default;
    SaveDataFormat(const SaveDataFormat& ori, bool copyPicture);

    // Makes this a new game of the running version. The fixed-size lists stay empty until DataDiffCheck.
    void initialize();
    // Raises an older record to the running version.
    void versionFix();
    // Cuts or pads the fixed-size lists to their lengths.
    void DataDiffCheck();

    // Both throw FormatError. Import fills an initialized record; what an older file lacks stays as it was.
    // It answers how many of the bytes the fields took: any that follow are those of a later version.
    Bytes Export() const;
    std::size_t Import(ByteView bytes);
    // The layout itself, each way, without the repairs that Import makes to an older file.
    Bytes ConvertBinary_Main() const;
    std::size_t ConvertBinary_Main(ByteView sByte);

    // Before and after the reader of old saves fills the record.
    void setRegionDefault() { initialize(); }
    void endLoadRegion() { versionFix(); }

    bool operator==(const SaveDataFormat&) const = default;

    // The date of something that has not happened yet.
    static DateTime Never() { return {1970, 1, 1}; }

    // Selects the layout of the file.
    float version = 0;
    int supportID = 0;
    std::vector<bool> reservedFlags;
    int CloverPoint = 0;
    int ticket = 0;
    std::vector<CloverDataFormat> CloverList;
    // The device time of the last load that was saved.
    DateTime lastDateTime = Never();
    int MailList_nextId = 0;
    // Oldest first.
    std::vector<MailEventFormat> MailList;
    // Sorted by id.
    std::vector<ItemListFormat> ItemList;

    // An item id or -1 for each slot, and the packing screen's working copies of the two.
    std::vector<int> bagList;
    std::vector<int> deskList;
    std::vector<int> bagList_virtual;
    std::vector<int> deskList_virtual;

    // By the id of the collectible or specialty.
    std::vector<bool> collectFlags;
    std::vector<int> collectFailedCnt;
    std::vector<bool> specialtyFlags;

    // Only an old serialized save holds its pictures, as PNGs.
    std::vector<Bytes> albumPicture;
    std::vector<DateTime> albumPictureDate;
    std::vector<int> tmpPictureId;
    std::vector<Bytes> tmpPicture;

    std::vector<EventTimerFormat> evtList_timer;
    std::vector<EventTimerFormat> evtList_active;

    Tutorial::Step tutorialStep = Tutorial::Step::NONE;
    // By Tutorial::Flag.
    std::vector<bool> firstFlag;

    // A save keeps 18 bytes of it.
    std::string frogName;
    // The achievement shown as the frog's title.
    int frogAchieveId = 0;
    std::vector<bool> achieveFlags;
    int frogMotion = -1;
    bool home = true;
    // The frog wanders outside without a trip.
    bool drift = false;
    // Until the frog sets out, and until its trip ends.
    int restTime = 1800;
    int lastTravelTime = 3600;
    // The player has finished packing, so the frog leaves after standbyWait.
    bool standby = false;
    int standbyWait = 0;

    int bgmVolume = 60;
    int seVolume = 60;
    bool NoticeFlag = true;
    // By Flag::Type.
    std::vector<int> gameFlags;
    // The rank of a raffle prize that was drawn and not yet taken, or -1.
    int tmpRaffleResult = -1;
    // The version that created the record.
    float version_start = 0;

    // For how many more loads the garden listens for a purchase.
    int iapCallBackCnt = 0;
    PayDataFormat applicationData;
    std::vector<int> applicationItemId;
    // Orders that have been paid out and not yet acknowledged to the store, by their transaction id.
    std::vector<PayDataFormat> payData;

    int coupon = 0;
    std::vector<int> lastActPromo;
    std::vector<int> pkgList;
    std::vector<int> pkg_CollectFlags_Id;
    std::vector<int> pkg_SpecialtyFlags_Id;

    // The radio: tickets, the requested song or -1, its seconds left, and whether it repeats.
    int requestCount = 0;
    int requestId = -1;
    int requestTimer = 0;
    bool requestAutoPlay = false;

    int addAlbumPage = 0;
    std::vector<int> pkg_AchieveFlags_Id;
    int langId = 0;
    std::vector<GoalListFormat> goalList;
    std::vector<GoalListFormat> pkg_GoalList;

    DateTime lastServerDateTime = Never();
    // The server's date has moved on to a day whose campaign mail is still to be made.
    bool isServerTimeNextDay = false;
    // The earliest date when the pack was never bought.
    DateTime lastMonthlyCloverBuyDate;
    // The last notice picture that the player saw. A save keeps 18 bytes of it.
    std::string lastAdTextureURL;
};
