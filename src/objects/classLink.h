#pragma once

#include "objects/Dialogs.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pagestead {

class LinkEditor;
class PageObject;
class RecordReader;
class RecordWriter;
class classPage;
class classSite;

// What happens when a visitor clicks a text, an image or a table cell. Data holds the
// action's fields separated by "|".
struct classLink {
    std::int32_t Action = 1;  // 1 no link ... 9 slide show
    std::int16_t Id = 0;      // number in the owner's Links, 0 when not in such a list
    std::string Data;
    std::string Description;  // tool-tip; empty means none
    std::int32_t BackgColor = 0xE1FFFF;
    std::int32_t TextColor = 0;
    std::int32_t BorderColor = 0;
    bool DoFade = true;
    std::int16_t TextSize = 2;  // 0 to 6, shown as 1 to 7

    // The smallest link record: every field present, both texts empty.
    static constexpr std::size_t MIN_RECORD_BYTES = 4 + 4 + 2 + 4 + 4 + 4 + 4 + 2 + 2;

    bool operator==(const classLink&) const = default;

    void CopyProperties(const classLink& source) { *this = source; }

    // The caption of the action, the text 3200 + Action.
    std::string GetDescription() const;

    // The opening anchor, from "<A" to ">"; the caller writes the linked content and
    // "</A>". A local file (action 3) is copied into the export folder, and a picture
    // opened in a pop-up window gets a page of its own there, named after the page, the
    // owner object oObj and the link's Id.
    std::string BuildHTML(const classSite& oSite, const classPage& oPage, const PageObject& oObj) const;

    // Edits the link in the link dialog; true (and the link changed) when confirmed.
    bool ShowDialog(LinkEditor& oOwnerForm, bool bEnableTip) { return oOwnerForm.EditLink(*this, bEnableTip); }

    // Edits the link with the Id iLinkID of an object's links, or a new one, in the link
    // dialog, and gives the Id the selected content must carry: 0 for the action "no link",
    // the Id kept when the dialog is cancelled. A new link gets the smallest free Id.
    static std::int16_t EditInList(std::vector<classLink>& links, LinkEditor& oForm, std::int16_t iLinkID,
                                   bool bEnableTip);
    void PutInFile(RecordWriter& f) const;
    void GetFromFile(RecordReader& f);
};

}  // namespace pagestead
