/*
 * Opens letters in a Japanese game and checks that their words are shown as stored, not translated
 * on display. Read puts a mail in the record and opens it through the game's own buttons.
 */
#include "data/master/ScriptableDataBase.h"
#include "screens/PlayedTest.h"

namespace {

// A Japanese game, where "Clover" and "Welcome home!" are phrases of the game's own pages.
struct JapaneseLetters : PlayedGame {
    void SetUp() override { Play("language ja\nskip-tutorial"); }

    void Read(MailEventFormat mail) {
        SuperGameMaster::CreateMailEvt(mail);
        Play("press Post.OpenMailUI\npress MailButton.OnClick");
    }
};

TEST_F(JapaneseLetters, ShowWhatTheSaveHoldsAsItIs) {
    Read({.title = "Clover", .message = "Welcome home!", .mailEvt = Mail::EvtId::Message});
    Play("until text Welcome home!\nexpect text Clover");
}

TEST_F(JapaneseLetters, HoldTheWordsOfTheLanguageWhenCopiedFromTheTable) {
    // The language was chosen in SetUp, so the copy from the table already carries the Japanese
    // text.
    MailEventFormat letter = SuperGameMaster::sDataBase->get_MailEvtDB_forId(3).value();
    EXPECT_EQ(letter.message, "みつ葉がきれいですね。");
    Read(letter);
    Play("until text みつ葉がきれいですね。");
    EXPECT_EQ(Record().MailList.back().message, "みつ葉がきれいですね。");
}

}  // namespace
