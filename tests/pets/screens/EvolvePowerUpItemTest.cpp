/*
 * Runs one power-up item of the evolution window in a small tree of nodes, without the game around
 * it. Frames are advanced by hand, and the tests read scales, transparency and child counts
 * between them. A granted power-up plays to its end and then calls back, while one not granted
 * only fades in.
 */
#include "app/ShellTest.h"
#include "pets/evolve/EvolveWindowPowerUpItem.h"

namespace pawlora {
namespace {

class EvolvePowerUpItemTest : public ShellTest {
protected:
    EvolvePowerUpItemTest() {
        // The images start fully transparent, so any alpha near 1 is the animation's work. Other
        // stands after Item, so that Item's move to the end of the row can be seen.
        Make(R"(<Node name="Row"><Node name="Item">
            <EvolveWindowPowerUpItem image="@Image" highlight="@Highlight" powerUpActive="@Active" godRays="@Rays"
                                     godRaysCopy="Widgets/Backdrop" newPULabel="@New" content="@Content"/>
            <Node name="Content"><Node name="Image"><Image color="#FFFFFF00"/></Node>
              <Node name="Highlight"><Image color="#FFFFFF00"/></Node><Node name="Active"><Image color="#FFFFFF00"/></Node></Node>
            <Node name="Rays"/><Node name="New"/></Node><Node name="Other"/></Node>)");
        RunFrames();
    }

    Node& Part(std::string_view name) { return *world.Root().Find(name); }
    EvolveWindowPowerUpItem& Item() { return *Part("Item").Get<EvolveWindowPowerUpItem>(); }
};

TEST_F(EvolvePowerUpItemTest, AGrantedPowerUpComesForwardFlaresAndSettlesBeforeTheCallback) {
    EXPECT_EQ(Part("New").Scale().x, 0);
    int called = 0;
    Item().AnimateGrant(true, Sprite::Named("icons/star"), [&] { ++called; });
    RunSeconds(1);
    EXPECT_EQ(Part("Row").Children().back()->Name(), "Item");
    EXPECT_EQ(Part("Active").Get<Image>()->GetSprite().Name(), "icons/star");
    // Three children come from the layout, and the grant adds a fourth.
    EXPECT_EQ(Part("Content").Children().size(), 4U);
    EXPECT_NEAR(Part("Image").Get<Image>()->Alpha(), 1, 0.001f);
    EXPECT_EQ(called, 0);

    RunSeconds(5);
    EXPECT_EQ(called, 1);
    EXPECT_NEAR(Part("Content").Scale().x, 1, 0.001f);
    EXPECT_NEAR(Part("New").Scale().x, 0, 0.001f);
    EXPECT_NEAR(Part("Active").Get<Image>()->Alpha(), 1, 0.001f);
}

TEST_F(EvolvePowerUpItemTest, APowerUpNotGrantedOnlyFadesInAndHidingShrinksItsLooks) {
    int called = 0;
    Item().AnimateGrant(false, Sprite::Named("icons/star"), [&] { ++called; });
    RunSeconds(3);
    EXPECT_NEAR(Part("Image").Get<Image>()->Alpha(), 1, 0.001f);
    EXPECT_EQ(Part("Content").Children().size(), 3U);
    // Without a grant the callback is not called, so nothing may wait for it.
    EXPECT_EQ(called, 0);

    Item().Hide();
    RunSeconds(0.5f);
    for (const char* name : {"Image", "Highlight", "Active", "Rays"}) EXPECT_EQ(Part(name).Scale().x, 0) << name;
}

}  // namespace
}  // namespace pawlora
