/*
 * Checks the service as one long-lived object: a single instance remains, a repeated setup is
 * refused, and the start completes even if the catalogue never arrives. The fixture's host steps
 * frames and time by hand, and readyCount counts the ready events.
 */
#include <gtest/gtest.h>

#include "crosspromo/service/service_fixture.h"

namespace {

using namespace CrosspromoTests;
using Platform::Log::Level;

using LifecycleTest = ServiceTest;

TEST_F(LifecycleTest, OneServiceLivesAcrossScenesAndASecondOneGoesAway) {
    Crosspromo& first = Crosspromo::Instance();
    EXPECT_EQ(&Crosspromo::Instance(), &first);
    Platform::GameObject::Create("Second")->AddComponent<Crosspromo>();
    // The surplus component is gone only after a frame has run, so the objects are counted after
    // this step.
    host.StepFrame();
    EXPECT_EQ(Platform::FindObjectsOfType<Crosspromo>(true).size(), 1u);
    EXPECT_EQ(&Crosspromo::Instance(), &first);
}

TEST_F(LifecycleTest, ASecondSetupWhileTheFirstIsAnsweredIsRefused) {
    Serve(CatalogueFile, Catalogue("", {{"a"}}), "application/json");
    service = &Crosspromo::Instance();
    service->OnCrosspromoReady.Subscribe([this] { ++readyCount; });
    service->API().EndpointURL = server.Url("/crosspromo");
    service->Setup("en", "US");
    service->Setup("en", "US");
    EXPECT_TRUE(log.Contains(Level::Warning, "Crosspromo module as already been initialized"));
    ASSERT_TRUE(PumpUntil([this] { return service->Initialized(); }));
    PumpFrames();
    EXPECT_EQ(readyCount, 1);
    EXPECT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(bridge->actionsAsked, std::vector<std::string>{"games.ombrel.CROSSPROMO"});
}

TEST_F(LifecycleTest, ACatalogueThatNeverFinishesAnsweringTimesOutAndIsLoggedAsAFailure) {
    TestSupport::ScriptedResponse trickling;
    trickling.neverAnswer = true;
    server.Respond("GET", CatalogueFile, trickling);
    service = &Crosspromo::Instance();
    service->OnCrosspromoReady.Subscribe([this] { ++readyCount; });
    service->API().EndpointURL = server.Url("/crosspromo");
    service->Setup("en", "US");
    // The request must have reached the server before the clock moves. The time then stops one
    // second short of the timeout and goes on by 1.5, ending half a second past it.
    ASSERT_TRUE(PumpUntil([this] { return server.RequestCount() == 1; }));
    host.Advance(Tandrel::Crosspromo::Internal::API::CrosspromoAPI::Timeout - 1);
    EXPECT_FALSE(service->Initialized());
    host.Advance(1.5);
    EXPECT_TRUE(service->Initialized());
    EXPECT_EQ(readyCount, 1);
    EXPECT_TRUE(log.Contains(Level::Warning, "Crosspromo init error : [0] Request timeout"));
}

}  // namespace
