/*
 * Looks at the front notice in every late update and hands it to the dialog once neither dialog
 * nor bubble is open. The player's tap comes back through `notices.Answer`, with false for a plain
 * message.
 */
#include "screens/common/NoticePresenter.h"

#include "data/SuperGameMaster.h"
#include "data/master/ScriptableDataBase.h"
#include "data/master/Text.h"
#include "platform/scene/Description.h"
#include "screens/common/ConfilmPanel.h"
#include "screens/common/HelpPanel.h"

void NoticePresenter::Describe(Description<NoticePresenter>& d) {
    d.Field("dialog", &NoticePresenter::dialog);
    d.Field("help", &NoticePresenter::help);
}

void NoticePresenter::OnLateUpdate() {
    const auto* notice = SuperGameMaster::notices.Front();
    if (!notice || dialog->IsOpen() || (help && help->IsOpen())) return;
    // There are no words until the loading has read the record.
    if (SuperGameMaster::sDataBase->langId < 0) return;

    // The inner lambda keeps a copy of the bool alone, so it needs neither this component nor the
    // notice later.
    const auto answer = [](bool yes) { return [yes] { SuperGameMaster::notices.Answer(yes); }; };
    if (notice->question)
        dialog->Ask(Text(notice->text), answer(true), answer(false));
    else
        dialog->Tell(Text(notice->text), answer(false));
}
