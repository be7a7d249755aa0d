#pragma once

#include "objects/Dialogs.h"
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

    // Converts the rich text to HTML (in a preview build only when HTMLCode is empty: the
    // text panel empties it when the text changes) and measures it at the object's width.
    // Always true: pictures that cannot be written show as an error text in the HTML.
    bool BuildHTML(const classSite& oSite, const classPage& oPage) override;
    void AddMeasureJobs(const classSite& oSite, const classPage& oPage,
                        std::vector<TextMeasurer::Job>& jobs) const override;

    // Edits the link with the Id iLinkID, or a new one, in the link dialog; gives the Id
    // the selected text must carry (0 for none). A new link gets the smallest free Id.
    std::int16_t AddLink(LinkEditor& oForm, std::int16_t iLinkID);

    // Asks for a hit counter and gives its picture tag, or "" when cancelled.
    static std::string InsertCounter(CounterDialog& oForm, const classPage& oPage);

protected:
    // The width in twips the text is laid out at.
    int MeasureWidthTwips(const classSite& oSite, const classPage& oPage) const;

    void PutFields(RecordWriter& f) const override;
    void GetFields(RecordReader& f) override;
    void GetOlderFields(RecordReader& f) override;

private:
    void GetTextAndLinks(RecordReader& f);
};

}  // namespace pagestead
