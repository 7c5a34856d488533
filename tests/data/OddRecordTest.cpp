// Records that no game would have written, but that read without a fault, in the real game.
#include <climits>

#include "screens/PlayedTest.h"

using TimerEvent::Type;
using Tutorial::Step;

namespace {

class OddRecord : public PlayedTest {
protected:
    // The game starts again from the record as it stands, and not from what its scene would save.
    void Restart() {
        ASSERT_TRUE(SuperGameMaster::SaveData());
        Play("kill\nstart 1h\nawait MainOut");
    }
};

TEST_F(OddRecord, ATutorialStepThatDoesNotExistLeadsOn) {
    for (const auto& [stored, taken] :
         {std::pair{13, Step::Complete}, {INT_MAX, Step::Complete}, {-2, Step::NONE}}) {
        Record().tutorialStep = Step{stored};
        Restart();
        EXPECT_EQ(Record().tutorialStep, taken) << stored;
    }
    Play("expect control UIMaster_MainOut.PushStart");
}

// No time passes during the tutorial, so nothing has sifted the events before the garden sees them.
TEST_F(OddRecord, AVisitorWhoIsInNoTableIsNotAnnounced) {
    Record().tutorialStep = Step::c0_MO_GetStandby;
    Record().evtList_active = {{.timeSpanSec = 100, .evtType = Type::Friend, .evtId = 77}};
    Restart();
    Play("expect no visible ResultPanel.PushInfo");
}

TEST_F(OddRecord, TheGameCanBePlayedWithEveryNumberAtALimit) {
    for (const int n : {INT_MAX, INT_MIN}) {
        SaveDataFormat& r = Record();
        for (int* field :
             {&r.supportID, &r.CloverPoint, &r.ticket, &r.MailList_nextId, &r.frogAchieveId, &r.frogMotion,
              &r.restTime, &r.lastTravelTime, &r.standbyWait, &r.bgmVolume, &r.seVolume, &r.tmpRaffleResult,
              &r.coupon, &r.requestCount, &r.requestId, &r.requestTimer, &r.addAlbumPage, &r.langId})
            *field = n;
        r.bagList = r.deskList = r.bagList_virtual = r.gameFlags = r.collectFailedCnt = {0, n, n};
        r.ItemList = {{0, n}, {n, n}};
        r.CloverList = {{.spriteNum = n, .point = n}, {.element = n, .timeSpanSec = n}};
        r.MailList = {{"", "", n, n, Mail::EvtId::Gift, n, n, n, n, n}, {.mailEvt = Mail::EvtId{n}}};
        r.evtList_timer.clear();
        for (const Type type :
             {Type::GoTravel, Type::BackHome, Type::Picture, Type::Friend, Type::Gift, Type{n}})
            for (const int evtId : {0, n})
                r.evtList_timer.push_back(
                    {n, 1, n, type, evtId, std::vector(7, n), {}, type != Type::Friend});
        Restart();
        Play("monkey 100");
        Restart();
    }
}

}  // namespace
