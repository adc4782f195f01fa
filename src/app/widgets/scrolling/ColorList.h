#pragma once

#include "app/widgets/scrolling/PooledScrollRect.h"

namespace pawlora {

class ColorListElement : public PooledScrollRectElement<Color> {
public:
    void Setup(int index, const std::vector<Color>& data) override;
};

/// The smallest pooled list: a column of colours.
class ColorList : public PooledScrollRect<Color, ColorListElement> {
public:
    void Describe(Fields& fields) override;
};

}  // namespace pawlora
