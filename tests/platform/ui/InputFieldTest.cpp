/*
 * Drives text fields through fed keys, typed text, input method composition and taps, and checks
 * the text, the caret and the end-of-edit events that result. Focused builds a field, records its
 * ends in the shared list and taps it, so that whatever is typed next goes there.
 */
#include "platform/ui/InputField.h"

#include "UiTest.h"

namespace {

class Typing : public UiTest {
protected:
    InputField& Focused(const std::string& fields) {
        auto& field = world.Build("- {rect: {size: [300, 120]}, InputField: {" + fields + "}}", &canvas)
                          .Get<InputField>();
        field.onEndEdit.Add([this](const std::string& text) { ended.push_back(text); });
        // Near the lower right corner of the 300 x 120 box, which puts the caret behind the last
        // character; the first Backspace in the clipboard test relies on that.
        Tap(Middle + Vec2(140, -50));
        return field;
    }

    std::vector<std::string> ended;
};

TEST_F(Typing, KeysEditByCharacterAndUseTheClipboard) {
    auto& field = Focused("text: かえる");
    Press(Key::Backspace);
    Press(Key::Left);
    Type("ab");
    EXPECT_EQ(field.text, "かabえ");
    // Selects from the caret back to the start, so the cut takes three characters and leaves one.
    InputFeed::PressKey(Key::Home, true);
    Press(Key::Cut);
    Press(Key::End);
    Press(Key::Paste);
    EXPECT_EQ(field.text, "えかab");

    Press(Key::SelectAll);
    // The selection still spans the four old characters when the text shrinks to one; copying and
    // deleting must cope with that.
    field.text = "x";
    Press(Key::Copy);
    Press(Key::Delete);
    Press(Key::Backspace);
    EXPECT_EQ(field.text, "");
}

TEST_F(Typing, KeepsToTheContentTypeAndTheLimit) {
    const struct {
        const char *fields, *typed, *kept;
    } cases[] = {
        {"characterLimit: 5", "かえるのうたが", "かえるのう"},
        {"content: Integer", "-1-2.a3", "-123"},
        {"content: Decimal", "1.2.3", "1.23"},
        {"content: Alphanumeric", "a 1あ!", "a1"},
        {"content: Email", "a b@c@d.e", "ab@cd.e"},
        {"", "a\r\n\tb", "ab"},
        {"multiline: true", "a\r\nb", "a\nb"},
    };
    for (const auto& c : cases) {
        // Each pass lays a new field over the earlier ones, and the tap moves the focus to it.
        const auto& field = Focused(c.fields);
        Type(c.typed);
        EXPECT_EQ(field.text, c.kept);
    }
}

TEST_F(Typing, EndsOnceWithEnterOrATapElsewhereAndWithItsField) {
    auto& field = Focused("");
    EXPECT_TRUE(host.screen.caret);
    Type("a");
    Press(Key::Enter);
    Type("ignored");
    Tap(Middle + Vec2(100, 0));
    InputFeed::Compose("か");
    // While a composition is open, Backspace leaves the field's own text alone. The tap elsewhere
    // then commits the composed character, hence the second ending.
    Press(Key::Backspace);
    EXPECT_EQ(field.text, "a");
    Tap({10, 10});
    EXPECT_THAT(ended, testing::ElementsAre("a", "aか"));
    EXPECT_FALSE(host.screen.caret);

    InputFeed::Compose("");
    Tap(Middle);
    // The field goes away inside its own change event, and focus and caret must go with it.
    field.onChanged.Add([&](const std::string&) { field.Object().Destroy(); });
    Type("b");
    EXPECT_FALSE(InputField::Current());
    EXPECT_FALSE(host.screen.caret);
}

TEST_F(Typing, TheCaretMovesBetweenLinesAndStaysInTheBox) {
    for (const char* fields : {"", "multiline: true"}) {
        const auto& field = Focused(fields);
        Type(std::string(200, 'm'));
        Step();
        EXPECT_TRUE(Interface::ScreenRect(field.Object()).Contains(host.screen.caret.value().Centre()))
            << fields;
    }
    const auto& field = Focused("multiline: true");
    Type("ab");
    Press(Key::Enter);
    Type("a");
    Press(Key::Up);
    Type("!");
    // Up keeps the column: from behind the only letter of the second line to behind the first
    // letter of the first.
    EXPECT_EQ(field.text, "a!b\na");
}

}  // namespace
