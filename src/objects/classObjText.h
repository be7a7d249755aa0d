#pragma once

#include "objects/PageObject.h"
#include "objects/classLink.h"
#include "objects/classRollOver.h"

#include <string>
#include <vector>

namespace pagestead {

// A text: rich text in the editor's stored form, or HTML typed by the user.
class classObjText : public PageObjectOf<classObjText, OBJ_TEXT> {
public:
    std::string Text;
    bool HTMLEnabled = false;  // "<", ">", "&" and quotes reach the page unchanged
    classRollOver RollOver;
    std::vector<classLink> Links;  // the rich text refers to them by Id

    bool operator==(const classObjText&) const = default;

protected:
    void PutFields(RecordWriter& f) const override;
    void GetFields(RecordReader& f) override;
    void GetOlderFields(RecordReader& f) override;

private:
    void GetTextAndLinks(RecordReader& f);
};

}  // namespace pagestead
