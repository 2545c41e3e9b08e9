// Parses arbitrary bytes as a variable file, then exercises the collection
// (copy, sort, text form, category removal) and checks that every variable's
// category stays none or a valid index.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "toolkit/VariableCollection.h"

namespace {

void checkCategories(const VariableCollection& collection) {
    for (int i = 0; i < collection.numberOfVariables(); ++i) {
        const int category = collection.getVariable(i)->getCategory();
        if (category < Variable::NO_CATEGORY || category >= collection.numberOfCategories()) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto collection = VariableCollection::parse(std::string(reinterpret_cast<const char*>(data), size));
    checkCategories(*collection);
    VariableCollection copy(*collection);
    if (copy != *collection) std::abort();
    collection->sortVariables();
    checkCategories(*VariableCollection::parse(collection->toText()));
    while (collection->numberOfCategories() > 0) {
        collection->removeCategory(collection->getCategory(collection->numberOfCategories() / 2));
        checkCategories(*collection);
    }
    return 0;
}
