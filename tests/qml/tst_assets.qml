import QtQuick 2.15
import QtTest 1.15
import CustomComponents 1.0
import VelmoraTest 1.0
import "qrc:/qml" as App

// Every image of the two asset tables is in the shipped theme's images folder and loads.
TestCase {
    id: testCase
    name: "Assets"

    Component {
        id: imageComponent
        Image {}
    }

    function images(table, pathProperty) {
        return TestHelper.declaredProperties(table).filter(function (name) {
            return name !== pathProperty
        }).map(function (name) {
            return {name: name, source: table[name]}
        })
    }

    function test_tablesPointIntoTheTheme() {
        var assets = images(App.Assets, "assetsPath")
        var library = images(ComponentAssets, "assetsThemePath")
        compare(assets.length, 125)
        compare(library.length, 6)
        compare(App.Assets.assetsPath, ComponentAssets.assetsThemePath)
        verify(App.Assets.assetsPath.indexOf("file:/") === 0, App.Assets.assetsPath)
        verify(/\/assets\/images\/$/.test(App.Assets.assetsPath), App.Assets.assetsPath)
    }

    function test_everyImageLoads() {
        var all = images(App.Assets, "assetsPath").concat(images(ComponentAssets, "assetsThemePath"))
        var failed = []
        for (var i = 0; i < all.length; ++i) {
            var image = createTemporaryObject(imageComponent, testCase, {source: all[i].source})
            tryVerify(function () { return image.status !== Image.Loading })
            if (image.status !== Image.Ready || image.implicitWidth <= 0)
                failed.push(all[i].name + " " + all[i].source)
        }
        compare(failed, [])
    }
}
