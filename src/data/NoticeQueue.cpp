/*
 * Keeps notices in the order they came and remembers the last answer to a question.
 */
#include "data/NoticeQueue.h"

#include <algorithm>

// Equality covers the question flag too, so one text can wait both as a statement and as a
// question.
void NoticeQueue::Add(Notice notice) {
    if (std::ranges::find(waiting, notice) == waiting.end()) waiting.push_back(notice);
}

void NoticeQueue::Answer(bool yes) {
    if (waiting.empty()) return;
    // Closing a plain notice leaves the last answer untouched.
    if (waiting.front().question) answeredYes = yes;
    // This destroys the notice that Front() pointed to, so callers must not keep that pointer.
    waiting.pop_front();
}

bool NoticeQueue::QuestionOpen() const {
    // Looks at the whole queue: a question behind a plain notice counts as open.
    return std::ranges::any_of(waiting, &Notice::question);
}
