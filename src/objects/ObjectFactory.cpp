/*
 * Turns a kind code into a new default-constructed object of the class whose ObjType answers that
 * code.
 */
#include "objects/ObjectFactory.h"

#include "objects/classObjBrowser.h"
#include "objects/classObjFlash.h"
#include "objects/classObjImage.h"
#include "objects/classObjSlideShow.h"
#include "objects/classObjText.h"
#include "objects/classObjVideo.h"
#include "table/classObjTable.h"

namespace pagestead {

std::unique_ptr<PageObject> CreateObjectOfKind(std::int32_t kind)
{
    switch (kind) {
    case OBJ_TEXT: return std::make_unique<classObjText>();
    case OBJ_IMAGE: return std::make_unique<classObjImage>();
    case OBJ_FLASH: return std::make_unique<classObjFlash>();
    case OBJ_VIDEO: return std::make_unique<classObjVideo>();
    case OBJ_TABLE: return std::make_unique<classObjTable>();
    case OBJ_BROWSER: return std::make_unique<classObjBrowser>();
    case OBJ_SLIDESHOW: return std::make_unique<classObjSlideShow>();
    // Any code outside OBJ_TEXT to OBJ_SLIDESHOW gives null instead of an object, so the caller
    // has to test the result before using it.
    default: return nullptr;
    }
}

}  // namespace pagestead
