#pragma once

#include "objects/classLink.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pagestead {

// Converts a text object's rich text (the editor's stored form) to an HTML fragment: a
// single pass of substitutions and a left-to-right scan over the control words, exactly
// as the pages have always been generated, quirks included: the fragment starts with
// "<DIV>" and nothing is closed at its end, "\\" becomes "/", and a control word without a
// space after it ends the text.
//
// anchorOf gives the opening anchor of a link that the text marks; savePicture saves the
// picture group it is given (counting from 0 in the text) and gives its HTML.
std::string RichTextToHtml(const std::string& text, bool htmlEnabled, const std::vector<classLink>& links,
                           const std::function<std::string(const classLink&)>& anchorOf,
                           const std::function<std::string(std::string_view pictureGroup, int counter)>& savePicture);

}  // namespace pagestead
