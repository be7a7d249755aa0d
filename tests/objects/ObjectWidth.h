#pragma once

#include "document/classPage.h"
#include "document/classSite.h"
#include "objects/PageObject.h"

#include <gtest/gtest.h>

namespace pagestead::test {

// Lays the page out (menu type, columns, the object's span and border) so that the object's
// content is width pixels wide; fails the test when no layout gives that width.
inline void SetObjectWidth(classSite& site, classPage& page, PageObject& object, int width)
{
    for (std::int32_t structure : {0, 1}) {
        site.StructureType = structure;
        for (std::int16_t cols = 1; cols <= 40; ++cols) {
            for (std::int16_t hor = 1; hor <= cols; ++hor) {
                for (std::int16_t border : {0, 1}) {
                    page.Cols = cols;
                    object.Hor = hor;
                    object.Ver = 1;
                    object.Aspect.BorderWidth = border;
                    if (page.GetObjectWidth(site, object) == width)
                        return;
                }
            }
        }
    }
    FAIL() << "no layout gives the width " << width;
}

}  // namespace pagestead::test
