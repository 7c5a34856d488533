/*
 * Looks its text up again at each enabling, and writes it to the label.
 */
#include "screens/common/LangText.h"

#include "data/master/Text.h"
#include "platform/scene/Description.h"
#include "platform/ui/Label.h"

void LangText::Describe(Description<LangText>& d) {
    d.Field("text", &LangText::text);
}

void LangText::OnEnable() {
    Object().Get<Label>().text = Text(text);
}
