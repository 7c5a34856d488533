/*
 * Checks the save format against files spelled out byte by byte, so that a mistake made alike in
 * writing and reading still shows. Sample builds a record and its expected file side by side for
 * one version, and Imported reads bytes into a fresh record. Many tests alter one of the two, pass
 * it through Export or Import and compare. Two go through the save manager, which also repairs
 * what it loads and falls back on a backup. The last ones call the byte-level readers and writers
 * directly.
 */
#include "data/SaveFolder.h"
#include "data/save/RecordCodec.h"

using testing::ElementsAre;
using TimerEvent::Type;

namespace {

// A record with a different value in every field, and its file, as far as a version has them.
struct Sample {
    // Each block adds its fields to the end of the file, so the blocks must stay in rising order
    // of version. A sample of 12100 has the first version's fields and the blocks for 10500,
    // 10600, 12000 and 12100.
    explicit Sample(int version) {
        r.initialize();
        r.version = static_cast<float>(version) / 10000;
        file.Ints({version});
        AddFirstVersion();
        if (version >= 10500) {
            r.iapCallBackCnt = 40;
            file.Ints({40});
        }
        if (version >= 10600) {
            r.applicationData = {41, "receipt", -2};
            r.applicationItemId = {42};
            r.payData = {{}};
            // A list is its count and then its records, so 1, 42 is the single item id. The 1, -1
            // after it opens payData: one record with its default values.
            file.Ints({41}).Slot("receipt", 40).Ints({-2, 1, 42, 1, -1}).Slot("", 40).Ints({0});
        }
        if (version >= 12000) {
            r.coupon = 43, r.lastActPromo = {44}, r.pkgList = {45};
            r.pkg_CollectFlags_Id = {46}, r.pkg_SpecialtyFlags_Id = {47};
            r.requestCount = 48, r.requestId = 49, r.requestTimer = 50, r.requestAutoPlay = true;
            file.Ints({43, 1, 44, 1, 45, 1, 46, 1, 47, 48, 49, 50}).Raw({1});
        }
        if (version >= 12100) {
            r.addAlbumPage = 51;
            file.Ints({51});
        }
        if (version >= 14000) {
            r.pkg_AchieveFlags_Id = {52}, r.langId = 53, r.goalList = {{54, 55}}, r.pkg_GoalList = {{56, 57}};
            file.Ints({1, 52, 53, 1, 54, 55, 1, 56, 57});
        }
        if (version >= 15000) {
            r.lastServerDateTime = {2021, 2, 3};
            file.Ints({7, 2021, 2, 3, 0, 0, 0, 0});
        }
        if (version >= 16100) {
            r.isServerTimeNextDay = true;
            file.Raw({1});
        }
        if (version >= 18300) {
            r.lastMonthlyCloverBuyDate = {2022, 4, 5};
            file.Ints({7, 2022, 4, 5, 0, 0, 0, 0});
        }
        if (version >= 18900) {
            r.lastAdTextureURL = "spring";
            file.Slot("spring", 20);
        }
    }

    void AddFirstVersion() {
        r.supportID = 1, r.reservedFlags = {true, false}, r.CloverPoint = 2, r.ticket = 3;
        file.Ints({1, 2}).Raw({1, 0}).Ints({2, 3});
        r.CloverList = {{12.5f, -0.25f, 1, 4, 5, {2017, 11, 24, 10, 5, 3, 250}, 6, true}};
        // Fractions are stored in ten-thousandths: 12.5 becomes 125000 and -0.25 becomes -2500.
        // The 7 opens a date, whose seven parts follow, from the year to the milliseconds.
        file.Ints({1, 125000, -2500, 1, 4, 5, 7, 2017, 11, 24, 10, 5, 3, 250, 6}).Raw({1});
        r.lastDateTime = {2020, 1, 2, 3, 4, 5, 6}, r.MailList_nextId = 8;
        file.Ints({7, 2020, 1, 2, 3, 4, 5, 6, 8});
        r.MailList = {
            {"おみやげ", "", 9, 10, Mail::EvtId::Leaflet, 11, 12, 13, 14, 15, {2019, 5, 6}, true, false}};
        file.Ints({1}).Slot("おみやげ", 40).Slot("", 40);
        file.Ints({9, 10, 4, 11, 12, 13, 14, 15, 7, 2019, 5, 6, 0, 0, 0, 0}).Raw({1, 0});
        r.ItemList = {{16, 17}}, r.bagList = {18}, r.deskList = {19};
        r.bagList_virtual = {20}, r.deskList_virtual = {21};
        file.Ints({1, 16, 17, 1, 18, 1, 19, 1, 20, 1, 21});
        r.collectFlags = {true}, r.collectFailedCnt = {22}, r.specialtyFlags = {false, true};
        file.Ints({1}).Raw({1}).Ints({1, 22, 2}).Raw({0, 1});
        r.evtList_timer = {{23, 2147483647, -1, Type::Gift, 24, {25, 26}, {2018, 7, 8}, true}};
        // An event has room for 100 values, used or not: the two here take 8 bytes, and 392 zeros
        // fill up the 400.
        file.Ints({1, 23, 0x7FFFFFFF, -1, 6, 24, 2, 25, 26})
            .Zeros(392)
            .Ints({7, 2018, 7, 8, 0, 0, 0, 0})
            .Raw({1});
        r.tutorialStep = Tutorial::Step::Complete, r.firstFlag = {true, true, false}, r.frogName = "Moss";
        // The leading 0 is the count of evtList_active, which the sample leaves empty.
        file.Ints({0, 99, 3}).Raw({1, 1, 0}).Slot("Moss", 20);
        r.frogAchieveId = 27, r.achieveFlags = {false}, r.frogMotion = 28, r.home = false, r.drift = true;
        file.Ints({27, 1}).Raw({0}).Ints({28}).Raw({0, 1});
        r.restTime = 29, r.lastTravelTime = 30, r.standby = true, r.standbyWait = 31;
        file.Ints({29, 30}).Raw({1}).Ints({31});
        r.bgmVolume = 32, r.seVolume = 33, r.NoticeFlag = false, r.gameFlags = {34};
        r.tmpRaffleResult = 35, r.version_start = 1.01f;
        file.Ints({32, 33}).Raw({0}).Ints({1, 34, 35, 10100});
    }

    SaveDataFormat r;
    HandBytes file;
};

SaveDataFormat Imported(ByteView bytes) {
    SaveDataFormat record;
    record.initialize();
    record.Import(bytes);
    return record;
}

using SaveFormat = SaveFolder;

TEST_F(SaveFormat, EachVersionWritesAndReadsExactlyItsOwnFields) {
    // Versions that bring new fields stand beside others between and beyond them: 11900 must still
    // look like 10600, and 20000 like 18900.
    for (const int version : {10000, 10400, 10500, 10600, 11900, 12000, 12100, 13900, 14000, 15000, 16000,
                              16100, 18200, 18300, 18800, 18900, 20000}) {
        SCOPED_TRACE(version);
        Sample sample(version);
        EXPECT_EQ(sample.r.Export(), sample.file);

        // Bytes after the last field must not disturb the reading. They are added only after the
        // comparison with Export, because Raw changes the sample's own file.
        const SaveDataFormat read = Imported(sample.file.Raw({0xAB, 0xCD}));
        // The support id is written in every version, but a file from before 10500 does not give
        // it back. The sample then takes over the value read, so that the comparison covers the
        // other fields.
        EXPECT_EQ(read.supportID == 1, version >= 10500);
        sample.r.supportID = read.supportID;
        EXPECT_TRUE(read == sample.r);
    }
}

TEST_F(SaveFormat, RecordsHaveTheSizesThatListsAreCheckedAgainst) {
    // UseByte belongs to the type, not to one record, so a field added to ConvertBinary has to be
    // counted there too.
    const auto check = []<class Record>(const Record& record) {
        EXPECT_EQ(std::ssize(ConvertBinary(record)), Record::UseByte());
    };
    std::apply([&](const auto&... records) { (check(records), ...); },
               std::tuple<CloverDataFormat, ItemListFormat, GoalListFormat, PayDataFormat, EventTimerFormat,
                          MailEventFormat>());
}

TEST_F(SaveFormat, ATextIsCutBetweenCharactersAndReadsBackAsWritten) {
    struct Case {
        std::string text, kept;
    };
    // A name slot has room for 18 bytes, a receipt's or a mail title's for 38.
    const std::string frogs = "🐸🐸🐸🐸🐸";
    const std::string kana = "かえるかえるかえるかえるか";
    // A か takes three bytes and a frog four. With room for 18, the second text (16 + 3) and the
    // third (17 + 3) lose the か entirely, and four of the five frogs remain.
    for (const auto& [text, kept] : {
             Case{"0123456789abcdefgh", "0123456789abcdefgh"},
             Case{"0123456789abcdefか", "0123456789abcdef"},
             Case{"0123456789abcdefgか", "0123456789abcdefg"},
             Case{frogs, "🐸🐸🐸🐸"},
         }) {
        SCOPED_TRACE(text);
        Sample sample(18900);
        sample.r.frogName = sample.r.lastAdTextureURL = text;
        sample.r.applicationData.recceptId = sample.r.MailList.at(0).title = text + text;
        const Bytes file = sample.r.Export();
        EXPECT_EQ(file.size(), sample.file.size());

        const SaveDataFormat read = Imported(file);
        EXPECT_EQ(read.frogName, kept);
        EXPECT_EQ(read.lastAdTextureURL, kept);
        // Writing the cut text again gives the same bytes, so it does not shrink further with each
        // save.
        EXPECT_EQ(read.Export(), file);
    }
    SaveDataFormat record = Sample(18900).r;
    record.applicationData.recceptId = record.MailList.at(0).message = kana;
    const SaveDataFormat read = Imported(record.Export());
    EXPECT_EQ(read.applicationData.recceptId, "かえるかえるかえるかえる");
    EXPECT_EQ(read.MailList.at(0).message, "かえるかえるかえるかえる");
}

// The room for 100 values is passed over in full whatever the count says; otherwise the date
// behind it would be read from the wrong place. A count of 100 is still accepted.
TEST_F(SaveFormat, AnEventsValueCountOfZeroOrLessIsAnEmptyList) {
    const auto event = [](int values) {
        return HandBytes()
            .Ints({3, 60, -1, 5, 9, values, 11, 12})
            .Zeros(392)
            .Ints({7, 2020, 1, 1, 0, 0, 0, 0})
            .Raw({1});
    };
    const auto read = [](ByteView bytes) {
        EventTimerFormat event;
        ConvertBinary(event, bytes);
        return event;
    };
    const EventTimerFormat empty{3, 60, -1, Type::Friend, 9, {}, {2020, 1, 1}, true};
    for (const int values : {0, -1, -0x7FFFFFFF - 1}) EXPECT_EQ(read(event(values)), empty) << values;
    EXPECT_THAT(read(event(2)).evtValue, ElementsAre(11, 12));
    EXPECT_EQ(read(event(100)).evtValue.size(), 100u);
    for (const int values : {101, 0x7FFFFFFF}) EXPECT_THROW(read(event(values)), FormatError) << values;

    // One such event in a save is read, and the rest of the save after it.
    Sample sample(18900);
    Bytes file = sample.file;
    // The search finds the event by its 24, the count 2 and the values 25 and 26. Four bytes on,
    // past the 24, lies the count.
    const auto count = std::ranges::search(file, HandBytes().Ints({24, 2, 25, 26})).begin() + 4;
    std::ranges::copy(HandBytes().Ints({-1}), count);
    sample.r.evtList_timer.at(0).evtValue.clear();
    EXPECT_TRUE(Imported(file) == sample.r);
}

// The record's own lists have no slots, and their counts move the reader on.
TEST_F(SaveFormat, CountsThatCannotBeRightAreDamage) {
    // A count of -4 would step back to itself and read on from there.
    for (const int flags : {-1, -4, 5000, 0x7FFFFFFF}) {
        const Bytes rest = Sample(18900).file;
        // The sample's first 14 bytes are its version, support id and flag count, four bytes each,
        // and two flags. A header with another count replaces them, and the rest stays intact.
        EXPECT_THROW(Imported(HandBytes().Ints({18900, 1, flags}).Append(ByteView(rest).subspan(14))),
                     FormatError);
    }
}

// Import adds a departure to the active events when a file older than 12000 has a BackHome timer
// but no GoTravel. The last three cases each miss one of these conditions and keep their two
// events.
TEST_F(SaveFormat, ATripFromBeforeVersion12GetsItsDepartureBack) {
    const auto activeAfterLoading = [](int version, std::vector<EventTimerFormat> timers) {
        SaveDataFormat record = Sample(version).r;
        record.evtList_timer = std::move(timers);
        record.evtList_active = {{0, 5000, 0, Type::Friend}, {2, 10, 0, Type::Friend}};
        return Imported(record.Export()).evtList_active;
    };
    const EventTimerFormat backHome{.evtType = Type::BackHome};
    // The date is the sample's lastDateTime, and the id is the one left free between the active
    // events 0 and 2.
    const EventTimerFormat departure{1, 1800, 0, Type::GoTravel, 0, {0}, {2020, 1, 2, 3, 4, 5, 6}, false};

    // The departure is not simply appended: the events come out ordered by their second field, 10,
    // 1800 and 5000.
    EXPECT_THAT(activeAfterLoading(11000, {backHome}),
                ElementsAre(testing::Field(&EventTimerFormat::id, 2), departure, testing::_));
    EXPECT_EQ(activeAfterLoading(11000, {backHome, departure}).size(), 2u);
    EXPECT_EQ(activeAfterLoading(11000, {}).size(), 2u);
    EXPECT_EQ(activeAfterLoading(12000, {backHome}).size(), 2u);
}

TEST_F(SaveFormat, LoadingRaisesTheVersionAndRepairsTheSizes) {
    // Versions below 1.89 are raised to it, while 2.0 stays. The sample writes 1.01 as
    // version_start each time, yet a file of version 1.0 comes back with 1.0.
    for (const auto& [stored, raised, start] :
         {std::tuple{10000, 1.89f, 1.0f}, {15000, 1.89f, 1.01f}, {20000, 2.0f, 1.01f}}) {
        SaveDataFormat old = Sample(stored).r;
        old.deskList = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        Put("Pondtrail.sav", old.Export());

        const SaveDataFormat record = saves->LoadData().value();
        EXPECT_EQ(saves->load_Binary_Version, old.version);
        EXPECT_EQ(record.version, raised);
        EXPECT_EQ(record.version_start, start);
        // The bag has 4 places and the desk 8. Missing places are filled with -1, and surplus
        // ones, here 9 and 10, are cut off.
        EXPECT_THAT(record.bagList, ElementsAre(18, -1, -1, -1));
        EXPECT_THAT(record.deskList, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    }
}

TEST_F(SaveFormat, EveryTruncationAndChangedByteEndsInTheFileOrItsBackup) {
    const Bytes good = Sample(18900).file;
    SaveDataFormat backup;
    backup.initialize();
    backup.frogName = "Backup";
    // Both files are written anew for each case, so nothing that an earlier load did to them
    // matters.
    const auto load = [&](const Bytes& file) {
        Put("Pondtrail.sav", file);
        Put("Pondtrail.sav.back", backup.Export());
        return saves->LoadData().value();
    };
    // Spares the disk a flush for each case.
    files.FailWritesFrom(1);

    for (std::size_t at = 0; at < good.size(); ++at) {
        ASSERT_EQ(load(Truncated(good, at)).frogName, "Backup") << at;
        // A changed byte may still give a readable record, so it is enough that loading succeeds
        // and the result can be written again. The mask alternates between the top bit and the
        // other seven.
        ASSERT_NO_THROW(load(Flipped(good, at, at % 2 ? 0x7F : 0x80)).Export()) << at;
    }
}

TEST(ByteConverter, NarrowFieldsReadUnsignedAndNothingReachesOutsideTheBuffer) {
    using namespace ByteConverter;
    Bytes buffer(8);
    ConnectWriteL(-2, buffer, 0, 8);
    EXPECT_EQ(ConnectReadL(buffer, 0, 8), -2);
    EXPECT_EQ(ConnectRead(buffer, 4, 4), -2);
    // The last two bytes of -2 are 0xFF and 0xFE, which make 65534 when read without a sign.
    EXPECT_EQ(ConnectRead(buffer, 6, 2), 65534);
    EXPECT_THROW(ConnectRead(buffer, 5, 4), FormatError);
    // Seven characters and two length bytes need 9 bytes, one more than the buffer has.
    EXPECT_THROW(ConnectWriteString("seven b", buffer, 0), FormatError);

    EXPECT_EQ(ConnectReadString(HandBytes().Slot("too long", 20), 0, 7), "");
    EXPECT_EQ(ConnectReadStringRt(AsBytes("a\nbcd\ne"), 2), "bcd");
    // The length includes the line break, so 2 + 4 leads to the next text, at 6. No line break
    // ends that one, which is an error.
    EXPECT_EQ(lastReadStringLength, 4);
    EXPECT_THROW(ConnectReadStringRt(AsBytes("a\nbcd\ne"), 6), FormatError);
}

TEST(ByteConverter, ADateBlockSkipsItsCountAndHoldsOnlyDatesThatExist) {
    using Block = std::array<int, 8>;
    const auto read = [](const Block& block) {
        HandBytes bytes;
        for (const int field : block) bytes.Ints({field});
        ByteReader in(bytes);
        return in.Date();
    };
    // A count of 0 is accepted like the usual 7, since the reader passes over it.
    EXPECT_EQ(read({0, 2017, 11, 24, 10, 5, 3, 250}), DateTime(2017, 11, 24, 10, 5, 3, 250));
    EXPECT_EQ(read({7, 2024, 2, 29, 23, 59, 59, 999}), DateTime(2024, 2, 29, 23, 59, 59, 999));
    const Block impossible[] = {
        {7, 2017, 13, 1, 0, 0, 0, 0},   {7, 2017, 0, 1, 0, 0, 0, 0},  {7, 2017, 11, 31, 0, 0, 0, 0},
        {7, 2023, 2, 29, 0, 0, 0, 0},   {7, 0, 1, 1, 0, 0, 0, 0},     {7, 2017, 1, 1, 24, 0, 0, 0},
        {7, 2017, 1, 1, 0, 0, 0, 1000}, {7, 2017, 1, 1, 0, 0, 0, -1},
    };
    for (const Block& block : impossible)
        EXPECT_THROW(read(block), FormatError) << testing::PrintToString(block);
}

TEST(ByteConverter, FixedPointRoundsTiesToEvenAndRefusesOverflow) {
    ByteWriter out;
    // Scaled by 10000, the first two are exact ties: 312.5 goes down to 312 and 937.5 up to 938.
    for (const float value : {0.03125f, 0.09375f, 1.89f}) out.Fixed(value);
    // 214749 times 10000 is 2147490000, above the largest int, 2147483647.
    EXPECT_THROW(out.Fixed(214749), FormatError);
    EXPECT_THROW(out.Fixed(std::numeric_limits<float>::quiet_NaN()), FormatError);
    EXPECT_EQ(out.Finish(), HandBytes().Ints({312, 938, 18900}));
}

}  // namespace
