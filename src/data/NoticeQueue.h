// What the player has to be told about the game's files. Whoever has a dialog on screen shows Front() and
// calls Answer() when the player closes it.
#pragma once

#include <deque>

namespace Lang {
enum class TextDB : int;
}

class NoticeQueue {
public:
    struct Notice {
        Lang::TextDB text;
        // It takes a yes or a no, and the loading waits for it.
        bool question = false;

        bool operator==(const Notice&) const = default;
    };

    // A notice that is already waiting is not added again.
    void Tell(Lang::TextDB text) { Add({text, false}); }
    void Ask(Lang::TextDB text) { Add({text, true}); }

    // Null when there is nothing to tell.
    const Notice* Front() const { return waiting.empty() ? nullptr : &waiting.front(); }
    // Dismisses the front notice.
    void Answer(bool yes = false);

    bool QuestionOpen() const;
    bool AnsweredYes() const { return answeredYes; }

private:
    void Add(Notice notice);

    std::deque<Notice> waiting;
    bool answeredYes = false;
};
