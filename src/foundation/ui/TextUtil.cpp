#include "foundation/ui/TextUtil.h"

#include "foundation/resources/TemplateId.h"
#include "foundation/ui/UIUtil.h"
#include "platform/ui/InputField.h"

namespace LocalApplication {
namespace {

Label& CreateLabel(std::string_view path, std::string text, AnyObject parent) {
    auto& label = UIUtil::CreateDefault<Label>(path, parent);
    label.text = std::move(text);
    return label;
}

}  // namespace

Label& TextUtil::CreateDefault(std::string text, AnyObject parent) {
    return CreateLabel(TemplateId::DefaultText, std::move(text), parent);
}

Label& TextUtil::CreateMeshPro(std::string text, AnyObject parent) {
    return CreateLabel(TemplateId::DefaultMeshText, std::move(text), parent);
}

Label& TextUtil::CreateNumber(int number, AnyObject parent) {
    return CreateMeshPro(std::to_string(number), parent);
}

InputField& InputFieldUtil::CreateDefault(AnyObject parent) {
    auto& field = UIUtil::CreateDefault<InputField>(TemplateId::DefaultInputField, parent);
    field.multiline = true;
    return field;
}

}  // namespace LocalApplication
