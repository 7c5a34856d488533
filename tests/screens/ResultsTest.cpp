/*
 * Queues the results of trips as timer events, reloads the game so that it takes them in, and
 * follows the messages, trip pages and postcards that come up. The usual order is Arrive,
 * ComeBack, then a script that presses through what is shown. Some checks follow a kill, to tell
 * what was saved from what was merely displayed. A trip's values are its outcome, its time, clover
 * points, tickets, and then pairs of item id and count.
 */
#include "platform/ui/Label.h"
#include "screens/PlayedTest.h"
#include "support/FailingFiles.h"
#include "travel/EventTimerManager.h"

using TimerEvent::Type;

namespace {

// Three destinations, whose prefectures have the collectibles 0, 1 and 2.
constexpr int LilyLanding = 1, BlossomBridge = 2, OldWatermill = 4;
// The first value of a BackHome event. A trip given up does not count in the goal list, but its
// rewards are still granted.
constexpr int Reached = 0, GaveUp = -1;

struct ResultsTest : PlayedTest {
    static void Arrive(Type type, int evtId, std::vector<int> values) {
        // These three kinds are queued as already triggered, with no time to run; the others get
        // 3600 on the clock.
        const bool waits = type == Type::BackHome || type == Type::Picture || type == Type::Return;
        EventTimerManager::ActiveAdd({.activeTime = waits ? -1 : 3600,
                                      .evtType = type,
                                      .evtId = evtId,
                                      .evtValue = std::move(values),
                                      .trigger = waits});
    }

    static void PostcardsArrive(int count) {
        for (int i = 0; i < count; ++i) Arrive(Type::Picture, 100 + i, {-1});
    }

    // Loads, and taps through so many messages.
    void ComeBack(int messages = 0) {
        Play("away 1s\nawait MainOut\nrepeat " + std::to_string(messages) +
             " press ResultPanel.PushInfo\nwait 1");
    }

    static int Waiting(Type type) {
        return static_cast<int>(EventTimerManager::get_ActEvtList_forType(type).size());
    }
};

// Beside the postcards lies the dimmed garden, where a tap is the back key but a flick only turns them. The
// trip pages lie on a backdrop that takes such taps.
TEST_F(ResultsTest, BesideThePagesATapAsksToLeaveOnlyThePostcardsAndAFlickTurnsThem) {
    // A trip page comes before the postcards so that the same tap at 40 1100 can be tried beside
    // both: the first time it asks nothing, the second time it asks to leave.
    Arrive(Type::BackHome, LilyLanding, {GaveUp, 9000, 0, 0});
    PostcardsArrive(2);
    ComeBack(2);
    Play(R"(tap 40 1100
            wait 1
            expect no visible ConfilmPanel.YesButton
            press TravelResultPanel.PushClose
            press ResultPanel.PushInfo
            drag 600 1000 100 1000
            until visible ResultPanel.PushPrev
            expect no visible ConfilmPanel.YesButton
            tap 40 1100
            until text Close the postcards
            press ConfilmPanel.NoButton
            until control PictureResultPanel.PushSave
            expect tmpPictureId.size 2)");

    // Once they are left, a flick beside another screen is a tap there again, as it always was.
    Play(R"(back
            press ConfilmPanel.YesButton
            press Post.OpenMailUI
            wait 0.5
            drag 40 1100 400 1100
            wait 0.5
            expect no visible MailScrollView.Disable)");
}

TEST_F(ResultsTest, ReturnsAreGrantedOnceAndSavedBeforeTheyAreSeen) {
    Arrive(Type::Return, 0, {600});
    Arrive(Type::BackHome, LilyLanding, {Reached, 9000, 100, 1, 3000, 2, 10000, 1});
    Arrive(Type::BackHome, BlossomBridge, {GaveUp, 4000, 250, 2});
    ComeBack();
    // The kill comes at the first message, before a trip page is seen, so everything must be in
    // the save by then: 100 + 250 points, 1 + 2 tickets and two of item 3000.
    Play(R"(expect text Moss is home
            kill
            start
            await MainOut
            expect no visible ResultPanel.PushInfo
            expect CloverPoint 350
            expect ticket 3
            expect stock[3000] 2)");
    EXPECT_TRUE(SuperGameMaster::FindCollection(0));
    EXPECT_EQ(SuperGameMaster::GetCount_GoalList(LilyLanding), 1);
    EXPECT_EQ(SuperGameMaster::GetCount_GoalList(BlossomBridge), 0);
    // The trip given up counts for the times as well: 4000 is the shorter and 9000 the longer.
    EXPECT_EQ(SuperGameMaster::get_Flag(Flag::Type::TRAVEL_TIMEMIN), 4000);
    EXPECT_EQ(SuperGameMaster::get_Flag(Flag::Type::TRAVEL_TIMEMAX), 9000);
}

TEST_F(ResultsTest, TheCounterGetsEachTripsCloverWhenItsPageShowsIt) {
    Play("give clover 1000");
    Arrive(Type::BackHome, LilyLanding, {Reached, 9000, 100, 0});
    Arrive(Type::BackHome, LilyLanding, {GaveUp, 9000, 250, 0});
    Arrive(Type::BackHome, LilyLanding, {Reached, 9000, 7, 0});
    ComeBack(2);
    // The counter lags behind the record and follows the pages: 1000 + 100 = 1100, then + 250 =
    // 1350. The last 7 hold back while leaving is refused and appear, as 1357, once it is
    // confirmed.
    Play(R"(expect number 1000
            press TravelResultPanel.PushClose
            wait 0.1
            expect number 1100
            press TravelResultPanel.PushClose
            until number 1350
            press TravelResultPanel.PushClose
            back
            press ConfilmPanel.NoButton
            expect number 1350
            back
            press ConfilmPanel.YesButton
            until number 1357
            expect control MovePanel.Push_GoShop)");
}

TEST_F(ResultsTest, APageTellsWhatIsNewByTheStocksBeforeTheTrip) {
    Play("give item 10001\ngive item 3009 95\ngive item 3000 95");
    Arrive(Type::BackHome, LilyLanding, {Reached, 1, 0, 0, 3009, 5, 10000, 1, 3000, 4, 3024, 1});
    Arrive(Type::BackHome, LilyLanding, {Reached, 1, 0, 0, 10000, 1});
    Arrive(Type::BackHome, BlossomBridge, {Reached, 1, 0, 0});
    Arrive(Type::BackHome, OldWatermill, {Reached, 1, 0, 0});
    ComeBack(2);

    const SceneObject& slots = Shown("SpecialtyImagePanel");
    EXPECT_EQ(slots.ChildCount(), 10);
    EXPECT_TRUE(slots.Child(2).Child(0).ActiveSelf());
    EXPECT_FALSE(slots.Child(3).Child(0).ActiveSelf());
    const auto counts = slots.FindAllInChildren<Label>();
    // The slots hold 3009, 3000 and 3024, and the collectible takes none. The single 3024 has no
    // count label. Item 3009 goes from 95 to 100 and is marked red, while 3000 ends on 99 and
    // stays in ink.
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_EQ(counts[0]->text, "x5");
    EXPECT_EQ(counts[0]->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(counts[1]->color, Graphic::Ink);

    // A stamp means the collectible was owned before that trip. Trip 1 brings it new, trip 2 finds
    // it owned by then, trip 3 brings nothing but its collectible 1 was given at the start as item
    // 10001, and trip 4's has not been found.
    for (const auto& [name, stamped] : {std::pair{"Reed Pipes", false},
                                        {"Reed Pipes", true},
                                        {"Tulip Clog", true},
                                        {"still out there", false}})
        Play(
            fmt::format("expect text {}\nexpect {} visible CompleteStampImage\n"
                        "repeat 2 press TravelResultPanel.PushClose\nwait 1",
                        name, stamped ? "" : "no"));
}

TEST_F(ResultsTest, ResultsComeInTheirOrderAndAVisitOnlyOnce) {
    constexpr int SeedBun = 0;
    // One of the two buns is packed, so a departure that uses up the lunch once leaves 1. Empty
    // places in the bag are -1.
    SuperGameMaster::GetItem(SeedBun, 2);
    SuperGameMaster::SaveBagList({SeedBun, -1, -1, -1});
    // The visit is queued first and the return last, yet the script meets them the other way
    // round: return, postcard, departure, visit.
    Arrive(Type::Friend, 0, {0, 0, -1, -1, -1});
    Arrive(Type::GoTravel, 0, {3600});
    PostcardsArrive(1);
    Arrive(Type::Return, 0, {600});
    Play("forget FIRST_COME_FRIEND");
    ComeBack();
    Play(R"(expect text smelled lunch
            back
            until text post from the road
            repeat 2 back
            press ConfilmPanel.YesButton
            until text has set out
            back
            until text Barnaby has come to visit
            back
            until text has dropped in
            press HelpPanel.ScreenButton
            until visible NewIcon
            expect MailList[0].title A leaflet from Barnaby)");
    // The departure that was seen has used up the lunch.
    EXPECT_EQ(SuperGameMaster::get_Flag(Flag::Type::GOTRAVEL), 1);
    EXPECT_EQ(SuperGameMaster::FindItemStock(SeedBun), 1);

    ComeBack();
    Play("expect no visible ResultPanel.PushInfo");

    // The next guest finds a leaflet in the mailbox already, and needs no explaining.
    EventTimerManager::delete_Act_Timer_EvtList_forType(Type::Friend);
    Arrive(Type::Friend, 0, {0, 0, -1, -1, -1, 0});
    ComeBack(1);
    Play("expect MailList.size 1\nexpect control MovePanel.Push_GoShop");
}

TEST_F(ResultsTest, PostcardsAreTurnedKeptAndThrownAway) {
    PostcardsArrive(3);
    ComeBack(1);
    const int last = EventTimerManager::get_ActEvtList_forType(Type::Picture).back().id;
    // The picture is encoded now because keeping the postcard takes it off the waiting ones; the
    // album's copy must match it byte for byte.
    const Bytes lastPicture = SuperGameMaster::GetTmpPicture(last).texture->Pixels()->EncodePng();
    // The flick turns to the second postcard and the button to the third. Keeping the third leaves
    // the second on show as the new last one, and confirming the close throws away both that
    // remain.
    Play(R"(expect no visible ResultPanel.PushPrev
            drag 500 400 300 400
            press ResultPanel.PushNext
            wait 2
            expect no visible ResultPanel.PushNext
            press PictureResultPanel.PushSave
            press ConfilmPanel.ScreenButton
            wait 2
            expect no visible ResultPanel.PushNext
            expect control ResultPanel.PushPrev
            press PictureResultPanel.PushSocial
            until shared A postcard from my frog
            press PictureResultPanel.PushClose
            press ConfilmPanel.YesButton
            expect album_Path.size 1
            expect tmpPictureId.size 0)");
    EXPECT_EQ(SuperGameMaster::GetPictureByte(true, 0), lastPicture);
    EXPECT_EQ(Waiting(Type::Picture), 0);
}

TEST_F(ResultsTest, APostcardIsKeptExactlyOnceWhateverGoesWrong) {
    PostcardsArrive(1);
    ComeBack(1);
    {
        FailingFiles files;
        files.FailWritesFrom(1);
        // A failed save must leave the postcard on its page, so that the same button works again
        // once files can be written.
        Play(R"(press PictureResultPanel.PushSave
                until text couldn't be put in the album
                while ConfilmPanel.ScreenButton
                expect album_Path.size 0)");
    }
    // The kill comes as soon as the game says it is kept. One picture in the album and no result
    // after the start show that both changes were saved together.
    Play(R"(press PictureResultPanel.PushSave
            until text Kept in the album
            kill
            start
            await MainOut
            expect no visible ResultPanel.PushInfo
            expect album_Path.size 1)");
}

TEST_F(ResultsTest, AFullAlbumNeverCostsThePostcard) {
    Play("give pictures 60");
    PostcardsArrive(1);
    ComeBack(1);
    // Sixty pictures fill the album. Back stays with the postcard and Yes leads to the album, and
    // even there the postcard must still be waiting, in the record and as an event.
    Play(R"(press PictureResultPanel.PushSave
            until text The album is full
            back
            press PictureResultPanel.PushSave
            press ConfilmPanel.YesButton
            expect sound se01
            expect no control PictureResultPanel.PushClose
            await Album
            expect tmpPictureId.size 1)");
    EXPECT_EQ(Waiting(Type::Picture), 1);
}

}  // namespace
