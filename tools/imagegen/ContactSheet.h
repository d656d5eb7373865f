#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace imagegen {

struct ImageEntry;

// One overview picture of many images with their names, for review. An even
// number of columns keeps the two forms of an image side by side.
class ContactSheet {
public:
    static QImage render(const std::vector<const ImageEntry*>& entries, int columns = 10);
};

} // namespace imagegen
