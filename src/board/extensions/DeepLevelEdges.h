#pragma once

#include "board/Kit.h"
#include "board/kit/ILiveContent.h"
#include "contracts/Engine.h"

namespace pawlora {

/// Marks the top and the bottom of the active part of a deep level.
class DeepLevelEdges : public ILiveContent {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;

private:
    Routine FollowActiveArea();
    void MoveEdges(float maxStep);
    void Hide();

    Ref<Node> _top;
    Ref<Node> _bottom;
};

}  // namespace pawlora
