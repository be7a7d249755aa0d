#pragma once

#include "document/Font.h"
#include "objects/BuildServices.h"
#include "util/MessageService.h"

#include <string>

namespace pagestead {

// The objects' toolbox during a build: the text measurer and the picture converter of the
// platform, the message service, and the font that GetTextHeight measures with. One
// helper serves every object of a document; its converter keeps its JPEG quality.
class frmClass {
public:
    frmClass(TextMeasurer& measurer, PictureConverter& converter, MessageService& messages);

    TextMeasurer& Measurer() { return m_measurer; }
    PictureConverter& Converter() { return m_converter; }
    MessageService& Messages() { return m_messages; }

    // The font GetTextHeight measures with; callers set it first.
    pagestead::Font Font = pagestead::Font::Make("Arial", 8);

    // Measures a plain text wrapped at iWidth pixels: the height in pixels is the number
    // of lines times the height of "X" in the font (rounded half to even). sText gets
    // CR CR LF at every wrap point. When iMaxHeight > 0 and the text is higher, it is cut
    // to the lines that fit and ends with "...".
    int GetTextHeight(std::string& sText, int iWidth, int iMaxHeight);

private:
    TextMeasurer& m_measurer;
    PictureConverter& m_converter;
    MessageService& m_messages;
};

}  // namespace pagestead
