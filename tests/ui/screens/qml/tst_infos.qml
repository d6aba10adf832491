import QtQuick
import QtTest
import Brisko
import ScreensTest

Item {
    id: root
    width: 480
    height: 800

    InfosInhalt {
        id: liste
        anchors.fill: parent
    }
    HilfeInhalt {
        id: hilfe
        anchors.fill: parent
        visible: false
    }
    DatenschutzInhalt {
        id: datenschutz
        anchors.fill: parent
        visible: false
    }

    SignalSpy {
        id: gewaehlt
        target: liste
        signalName: "eintragGewaehlt"
    }

    TestCase {
        name: "Infos"
        when: windowShown

        function test_liste() {
            const lv = findChild(liste, "ListViewInfos")
            compare(lv.count, 4)
            const tags = [6, 7, 10, 11]
            for (let i = 0; i < tags.length; ++i) {
                gewaehlt.clear()
                const e = findChild(lv, "infoEintrag" + tags[i])
                verify(e)
                mouseClick(e)
                compare(gewaehlt.count, 1)
                compare(gewaehlt.signalArguments[0][0], tags[i])
            }
        }

        function test_hilfeSeite() {
            hilfe.visible = true
            const version = findChild(hilfe, "lVersion")
            verify(version)
            compare(version.text, "Version " + TInfosCtrl.appVersion)
            verify(findChild(hilfe, "layoutHilfeBrisko"))
            Probe.leeren()
            mouseClick(findChild(hilfe, "lWebLinkKlick"))
            compare(Probe.geoeffnet(), [TInfosCtrl.webSeite])
            hilfe.visible = false
        }

        function test_datenschutz() {
            const memo = findChild(datenschutz, "MemoDatenschutz")
            verify(memo.text.indexOf("logbuch.csv") > 0)
            verify(!memo.readOnly)
        }
    }
}
