/*
 * Joins the topic lists into one list, built on the first call and handed out by reference
 * afterwards.
 */
#include "core/Catalogue.h"

namespace artgen {

const Pictures& allPictures() {
    static const Pictures pictures = [] {
        Pictures all;
        // The order here fixes each picture's index in the list.
        for (Pictures (*topic)() : {cardPictures, tablePictures, navigationPictures, framePictures, tableThemePictures,
                                    menuPictures, wheelPictures, scratchPictures}) {
            Pictures part = topic();
            all.insert(all.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
        }
        return all;
    }();
    return pictures;
}

}  // namespace artgen
