/*
 * Calls InicializujSdilene and checks some of the start values it must give to the shared globals.
 */
#include "document/Sdilene.h"

#include <gtest/gtest.h>

TEST(Sdilene, StartValues)
{
    InicializujSdilene();
    EXPECT_FALSE(FiltrDilu);
    EXPECT_TRUE(VazbyDilu);
    EXPECT_FALSE(JeStavebniPrvni);
    EXPECT_EQ(VerzeCtenychDat, 22);
    EXPECT_EQ(ZnackyZpusobu[2], QStringLiteral("gs"));
}
