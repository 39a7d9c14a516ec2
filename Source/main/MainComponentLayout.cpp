#include "main/MainComponent.h"

#include "data/layout/A6WindowFrames.h"

// The relayout of the whole window and what it paints under its children.

MainComponent::LayoutFrames MainComponent::getLayoutFrames() const
{
    const auto f = A6WindowFrames::compute (getWidth(), getHeight());
    return { toRectangle (f.fullBounds),   toRectangle (f.designBox),   toRectangle (f.innerArea),
             toRectangle (f.topBar),       toRectangle (f.bottomBar),   toRectangle (f.sidebar),
             toRectangle (f.page),         toRectangle (f.topBarInner), toRectangle (f.bottomBarInner),
             toRectangle (f.sidebarInner), toRectangle (f.pageInner),   f.scale };
}
